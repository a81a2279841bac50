# `cmake --install BUILD --prefix P` lays out a runnable game:
#   P/bin/blackjack                         the program
#   P/share/blackjack/assets/               what it loads by path (found beside the program,
#                                           see Engine::Resources)
#   P/share/applications/blackjack.desktop  the menu entry
#   P/share/icons/hicolor/256x256/apps/blackjack.png
# Saves stay in the player's data folder ($XDG_DATA_HOME/blackjack), never under the prefix.
# The asset generators (*.py), and the sample scene with its sprites that only the engine's
# benchmarks draw, stay in the source tree: the game never loads them.
include(GNUInstallDirs)
if(TARGET blackjack)
  install(TARGETS blackjack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/blackjack/assets
        PATTERN "*.py" EXCLUDE
        PATTERN "Scenes/SampleScene.json" EXCLUDE
        PATTERN "Sprites/Sample" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/blackjack.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/Icon/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME blackjack.png)
