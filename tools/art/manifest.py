"""Writes tools/art/manifest.md: every sprite with its layout size and how to place it."""

import fnmatch
# Resource path pattern -> (what it is, nine-slice border [left, bottom, right, top] or None).
# The first matching pattern wins.
ABOUT = [
    ("MainGame/Card/Number/Card_*", "rank glyph, WHITE on transparent: tint it (0,0,0,1) for clubs and spades, "
     "(1,0,0,1) for hearts and diamonds. All thirteen share one canvas with one baseline, so they line up", None),
    ("MainGame/Card/J_*", "jack picture for the card centre (big picture image, native size)", None),
    ("MainGame/Card/Q_*", "queen picture for the card centre", None),
    ("MainGame/Card/K_*", "king picture for the card centre", None),
    ("MainGame/Card/*", "suit symbol in its own colour (not tinted); used as the big centre picture at native size "
     "and as the small suit with the node scaled to about 0.4", None),
    ("Level/level_lock", "level-map cell of a locked level (padlock, no number)", None),
    ("Level/level_current", "level-map cell of the level to play next (gold, glowing); the number is a label", None),
    ("Level/level_passed", "level-map cell of a passed level (green); the number is a label", None),
    ("Sprites/Cards/CardFront", "blank card face (rounded white, thin border): the card view's base image", None),
    ("Sprites/Cards/CardBack", "card back (red lattice, gold spade medallion), shown while face down", None),
    ("Sprites/Cards/CardShade", "dark overlay, black at 50 %, same outline as the card: unfocused hands", None),
    ("Sprites/Cards/CardShadow", "optional soft shadow under a card, centred 6 units larger on each side", None),
    ("Sprites/Cards/ScoreBadge", "score badge behind the hand's score label (white bold text, ~24 pt)",
     [20, 20, 20, 20]),
    ("Sprites/Chips/Chip_*", "chip with its value printed; tray size. On bet areas and pots the chip view is "
     "scaled 0.6. The disabled look is the run-time tint (0.3, 0.3, 0.3, 1), no separate picture", None),
    ("Sprites/Table/Felt", "table felt, the whole screen background; tall enough for 768 x 1664 canvases "
     "(anchor it at the centre; it may also be stretched)", None),
    ("Sprites/Table/DealerArc", "printed table rules on two gold arcs (insurance / blackjack pays / dealer "
     "stands); place it between the dealer's and the player's hands", None),
    ("Sprites/Table/BetCircle", "main bet area (gold ring, dashed inner ring)", None),
    ("Sprites/Table/BetCircleGlow", "glowing ring over the main bet area: the image whose alpha the HUD pulses",
     None),
    ("Sprites/Table/SideBetCircle", "side-bet (pairs) area, rose ring", None),
    ("Sprites/Table/SideBetCircleGlow", "glowing ring over the side-bet area (pulsed)", None),
    ("Sprites/Table/Shoe", "dealing shoe beside the dealer (cards fly from and back to it)", None),
    ("Sprites/Table/ChipTray", "chip tray bar at the bottom, above the banner; chips sit in the dark inner well "
     "(y 22 to 156)", [40, 40, 40, 40]),
    ("Sprites/Table/LevelBanner", "level-mode banner under the top bar (red plaque, gold rim, swallow tails); "
     "the level text is a label centred at y 34", None),
    ("Sprites/Table/TopBar", "HUD top bar (dark, fading down, gold bottom line)", [0, 8, 0, 0]),
    ("Sprites/Table/BalancePanel", "balance panel: put the coin icon at its left end (x 4..60) and the "
     "balance label right of it", [32, 32, 32, 32]),
    ("Sprites/Icons/Coin", "gold coin icon (balance, rewards)", None),
    ("Sprites/Icons/Clock", "clock icon for the play-time counter", None),
    ("Sprites/Icons/StarOn", "star, earned (rating dialog, level results)", None),
    ("Sprites/Icons/StarOff", "star, not earned", None),
    ("Sprites/Icons/Lock", "padlock (table list lock caption, locked things)", None),
    ("Sprites/Buttons/Button*", "generic glossy pill button; the caption is a label (white bold, dark outline "
     "or shadow reads best). Deal = ButtonDeal or ButtonGold", [46, 46, 46, 46]),
    ("Sprites/Buttons/Hit", "action button Hit (green, card with plus); caption label under or on it", None),
    ("Sprites/Buttons/Stand", "action button Stand (red, open hand)", None),
    ("Sprites/Buttons/Double", "action button Double (orange, x2)", None),
    ("Sprites/Buttons/Split", "action button Split (blue, forked arrow)", None),
    ("Sprites/Buttons/Surrender", "action button Surrender (purple, white flag)", None),
    ("Sprites/Buttons/Clear", "clear-bets button (grey, undo arrow)", None),
    ("Sprites/Buttons/Play", "play button (green, triangle): table list", None),
    ("Sprites/Buttons/Pause", "HUD pause button", None),
    ("Sprites/Buttons/Help", "HUD help button (?) for the side-bet rules", None),
    ("Sprites/Buttons/Back", "back / leave button (left chevron) for every screen", None),
    ("Sprites/Buttons/Settings", "settings button (gear)", None),
    ("Sprites/Buttons/Statistics", "statistics button (bar chart)", None),
    ("Sprites/Buttons/Leaderboard", "leaderboard button (podium)", None),
    ("Sprites/Buttons/ArrowLeft", "level map: previous page", None),
    ("Sprites/Buttons/ArrowRight", "level map: next page", None),
    ("Sprites/Buttons/Close", "close X button for dialogs and ads (top-right corner of a panel)", None),
    ("Sprites/Dialogs/Panel", "dialog panel with a red header band (title label in the band, y 8..92); body "
     "text from y ~110. Stretch it with the border", [40, 40, 40, 110]),
    ("Sprites/Dialogs/PanelPlain", "dialog panel without header", [40, 40, 40, 40]),
    ("Sprites/Dialogs/TouchLayer", "plain black square: the full-screen touch-blocking layer (alpha at run time, "
     "stretch to the screen)", None),
    ("Sprites/Dialogs/InnerPanel", "recessed box inside a panel for a text block, a choice or a row",
     [16, 16, 16, 16]),
    ("Sprites/Dialogs/Insurance", "insurance dialog picture (shield with an ace)", None),
    ("Sprites/Dialogs/SidePairs", "side-bet help picture (a pair of eights)", None),
    ("Sprites/Dialogs/OutOfChips", "out-of-chips dialog picture (empty chip case)", None),
    ("Sprites/Dialogs/LevelWon", "level won picture (gold trophy with rays)", None),
    ("Sprites/Dialogs/LevelLost", "level lost picture (cracked silver trophy)", None),
    ("Sprites/Dialogs/CoinPile", "pile of coins (daily reward amount, rewards)", None),
    ("Sprites/Dialogs/DayTile", "daily reward day tile, a later day (day caption label in the top strip "
     "y 12..42, amount label under the coins)", None),
    ("Sprites/Dialogs/DayTileToday", "daily reward day tile, today's (gold, glowing)", None),
    ("Sprites/Dialogs/DayTileClaimed", "daily reward day tile, already claimed (dimmed, check mark)", None),
    ("Sprites/Effects/Flare", "light burst behind the win amount (turned slowly by the win effect)", None),
    ("Sprites/Effects/ScorePanel", "amount panel of the win and blackjack effects (amount label, gold, bold)",
     [44, 44, 44, 44]),
    ("Sprites/Effects/WinBanner", "\"YOU WIN!\" ribbon for the win effect", None),
    ("Sprites/Effects/BlackText", "\"BLACK\": first half of the blackjack word (left)", None),
    ("Sprites/Effects/JackText", "\"JACK!\": second half of the blackjack word (right or below)", None),
    ("Sprites/Effects/LosePanel", "dark band that slides in for the lose effect (full width)", None),
    ("Sprites/Effects/LoseText", "\"YOU LOSE\" letters that slide over the lose band", None),
    ("Sprites/Effects/PushBanner", "\"PUSH\" ribbon for a tied hand", None),
    ("Sprites/Effects/PerfectPairText", "\"SPECIAL PAIRS!\" for a won side bet", None),
    ("Sprites/Effects/BustBadge", "\"BUST\" badge over a busted hand", None),
    ("Sprites/Effects/Sparkle", "sparkle: trail anchors, decorative twinkles", None),
    ("Sprites/Menu/Logo", "game title", None),
    ("Sprites/Menu/CarouselQuickPlay", "carousel picture: quick play (caption is a label)", None),
    ("Sprites/Menu/CarouselTables", "carousel picture: table list", None),
    ("Sprites/Menu/CarouselLevels", "carousel picture: level map", None),
    ("Sprites/Menu/PageDotOff", "page dot", None),
    ("Sprites/Menu/PageDotOn", "page marker over the current page dot", None),
    ("Sprites/Menu/WatchEarn", "watch-and-earn entry (TV with play and coins); greyed by tint when no ad", None),
    ("Sprites/Menu/Background", "menu background (blue felt), 768 x 1664", None),
    ("Sprites/Menu/SuitScatter", "faint large suits to lay over a background, 768 x 1664", None),
    ("Sprites/TableList/Table_*", "table-list entry, one colour theme per table (1 emerald, 2 sapphire, "
     "3 ruby, 4 amethyst, 5 onyx, 6 royal gold, 7 platinum; stars = stakes); stakes text in the dark box y 176..272", None),
    ("Sprites/TableList/TableCover", "white cover with the entry's outline: the entry's grey-out image", None),
    ("Sprites/Level/Background", "level map background (purple felt), 768 x 1664", None),
    ("Sprites/Level/CellStar", "star of a passed level cell (place at the cell's bottom edge)", None),
    ("Sprites/Switch/SwitchTrack", "sliding switch track, neutral (the On/Off label tells the state)",
     [30, 30, 30, 30]),
    ("Sprites/Switch/SwitchTrackOn", "sliding switch track, on (green)", [30, 30, 30, 30]),
    ("Sprites/Switch/SwitchTrackOff", "sliding switch track, off (grey)", [30, 30, 30, 30]),
    ("Sprites/Switch/SwitchKnob", "sliding switch knob; rests at x = +-45 from the track centre", None),
    ("Sprites/Statistics/Panel", "statistics layout: 8 rows of 84 from y 40, each with its icon at x 66 "
     "(play time, wins, losses, pushes, blackjacks, busts, highest bet, highest gain); name label from x 104, "
     "value label right-aligned in the dark box x 390..600", None),
    ("Sprites/Ads/SampleBanner", "SAMPLE banner ad bar (bottom of the screen)", None),
    ("Sprites/Ads/SampleInterstitial", "SAMPLE interstitial ad page (full screen, centred; close button on top)",
     None),
    ("Sprites/Ads/SampleRewarded", "SAMPLE rewarded video frame; countdown label and progress fill go on the "
     "bar at y 820..844", None),
    ("Icon/icon", "application icon (also rendered to Icon/icon.png, 256 x 256 pixels)", None),
]


def describe(path):
    for pattern, about, border in ABOUT:
        if fnmatch.fnmatchcase(path, pattern):
            return about, border
    raise KeyError(f"no description for {path}")


def write_manifest(written, out_file):
    lines = [
        "# Sprite manifest",
        "",
        "Generated by tools/art/make_art.py; do not edit by hand. Regenerate with",
        "`tools/art/build.sh` (needs Debian's python3-fonttools, fonts-dejavu-core and libsdl2-image-dev).",
        "",
        "Look at them through the engine: `tools/art/preview.sh` renders every sprite with SDL2_image into",
        "build-art/ (contact sheets), and `tools/art/preview_scenes.py` lays them out in throw-away scenes",
        "for `blackjack screenshot`.",
        "",
        "- Resource path = file under assets/ without extension; the engine finds the .svg.",
        "- Size = width x height in layout units (canvas 768 x 1366, portrait). Each SVG's own width and",
        "  height are exactly this size, so an image set to its sprite's native size is right; the engine",
        "  rasterises the vectors finer on large screens.",
        "- Border = nine-slice insets [left, bottom, right, top] in the same units (the Image `border`).",
        "- No picture carries run-time text: captions, amounts, numbers and titles are labels.",
        "- Card layout (105 x 167, origin top left, y down): rank glyph centred at (24, 28); small suit",
        "  (suit sprite at scale 0.4, 24 x 24) centred at (20, 66); big picture centred at (64, 106) for",
        "  suits and court pictures alike. Only the left 50 units show when cards overlap, and the rank and",
        "  small suit stay inside them.",
        "",
        "| Resource path | Size | Border | What it is |",
        "|---|---|---|---|",
    ]
    for rel, w, h in sorted(written):
        about, border = describe(rel)
        border_text = ", ".join(str(b) for b in border) if border else ""
        lines.append(f"| {rel} | {w:g} x {h:g} | {border_text} | {about} |")
    with open(out_file, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


