"""Lays the sprites out in throw-away scenes so they can be looked at through the engine itself
(its SVG rasteriser at screen scale, its tints and its text labels) before the real scenes use
them. Writes the scenes into a copy of the assets folder given on the command line:

    /usr/bin/python3 tools/art/preview_scenes.py build-art/assets-preview
    blackjack screenshot --assets-dir build-art/assets-preview --scene ArtTable --out table.png

The scenes only show pictures; none of them is part of the game.
"""

import json
import os
import sys


def image(name, sprite, pos, size=None, color=None, scale=None, rotation=None, border=None, children=()):
    fields = {"sprite": sprite, "raycastTarget": False}
    if color:
        fields["color"] = color
    if border:
        fields["border"] = border
    node = {"name": name, "position": list(pos), "components": [{"type": "Image", "fields": fields}]}
    if size:
        node["size"] = list(size)
    if scale:
        node["scale"] = [scale, scale, 1]
    if rotation:
        node["rotation"] = rotation
    if children:
        node["children"] = list(children)
    return node


def label(name, text, pos, size, font=32, color=(1, 1, 1, 1), bold=True, align="Center"):
    return {"name": name, "position": list(pos), "size": list(size),
            "components": [{"type": "Label", "fields": {"text": text, "fontSize": font, "bold": bold,
                                                         "color": list(color), "alignment": align}}]}


RED, BLACK = [1, 0, 0, 1], [0, 0, 0, 1]


def card(name, pos, rank, suit, big=None, face_down=False, shaded=False):
    """A card built the way the card view builds it: face, rank glyph, small suit, big picture."""
    color = RED if suit in ("Heart", "Diamond") else BLACK
    big = big or f"MainGame/Card/{suit}"
    big_size = (66, 100) if "_" in big.rsplit("/", 1)[1] else (60, 60)
    kids = [
        image("Rank", f"MainGame/Card/Number/Card_{rank}", (24 - 52.5, 83.5 - 28), (40, 48), color),
        image("Small", f"MainGame/Card/{suit}", (20 - 52.5, 83.5 - 66), (60, 60), scale=0.4),
        image("Big", big, (64 - 52.5, 83.5 - 106), big_size),
    ]
    if face_down:
        kids.append(image("Back", "Sprites/Cards/CardBack", (0, 0), (105, 167)))
    if shaded:
        kids.append(image("Shade", "Sprites/Cards/CardShade", (0, 0), (105, 167)))
    return image(name, "Sprites/Cards/CardFront", pos, (105, 167), children=kids)


def hand(name, pos, cards, score):
    width = 105 if len(cards) < 2 else 50 * len(cards) + 55
    nodes = [card(f"C{i}", (-width / 2 + 52 + 50 * i, 0), *c) for i, c in enumerate(cards)]
    nodes.append(image("Score", "Sprites/Cards/ScoreBadge", (0, 112), (64, 40),
                       children=[label("T", str(score), (0, 0), (64, 40), 26)]))
    return {"name": name, "position": list(pos), "size": [width, 167], "children": nodes}


def chip(name, value, pos, scale=None):
    return image(name, f"Sprites/Chips/Chip_{value}", pos, (110, 110), scale=scale)


def button(name, sprite, pos, size, text, font=34, border=None):
    return image(name, sprite, pos, size, border=border, children=[label("T", text, (0, 2), size, font)])


def action(name, sprite, pos, text):
    return image(name, sprite, pos, (120, 120), children=[label("T", text, (0, -76), (160, 30), 24)])


def table_scene():
    kids = [
        image("Felt", "Sprites/Table/Felt", (0, 0), (768, 1664)),
        image("Arc", "Sprites/Table/DealerArc", (0, 150), (720, 250)),
        image("Shoe", "Sprites/Table/Shoe", (300, 470), (120, 150)),
        hand("Dealer", (0, 420), [("A", "Spade"), ("K", "Club", None, True)], 11),
        hand("Player", (-150, -90), [("K", "Heart", "MainGame/Card/K_Red"), ("7", "Diamond")], 17),
        hand("Split", (170, -90), [("Q", "Club", "MainGame/Card/Q_Black", False, True),
                                   ("J", "Heart", "MainGame/Card/J_Red", False, True)], 20),
        image("Bet", "Sprites/Table/BetCircle", (-90, -330), (200, 200), children=[
            image("Glow", "Sprites/Table/BetCircleGlow", (0, 0), (224, 224)),
            chip("C1", 100, (0, 0), 0.6), chip("C2", 50, (3, 8), 0.6), chip("C3", 1000, (-2, 16), 0.6),
            label("T", "Bet", (0, -118), (200, 30), 24)]),
        image("Side", "Sprites/Table/SideBetCircle", (150, -330), (150, 150), children=[
            image("Glow", "Sprites/Table/SideBetCircleGlow", (0, 0), (172, 172)),
            chip("C1", 10, (0, 0), 0.6), label("T", "Special Pairs", (0, -92), (220, 30), 22)]),
        action("Hit", "Sprites/Buttons/Hit", (-290, -490), "Hit"),
        action("Stand", "Sprites/Buttons/Stand", (-145, -490), "Stand"),
        action("Double", "Sprites/Buttons/Double", (0, -490), "Double"),
        action("Split", "Sprites/Buttons/Split", (145, -490), "Split"),
        action("Surrender", "Sprites/Buttons/Surrender", (290, -490), "Surrender"),
        image("Tray", "Sprites/Table/ChipTray", (0, -670), (768, 170), children=[
            chip("T1", 100, (-240, 0)), chip("T2", 500, (-80, 0)), chip("T3", 1000, (80, 0)),
            image("T4", "Sprites/Chips/Chip_5000", (240, 0), (110, 110), color=[0.3, 0.3, 0.3, 1])]),
        image("Banner", "Sprites/Ads/SampleBanner", (0, -783), (768, 100)),
        image("Top", "Sprites/Table/TopBar", (0, 628), (768, 110), children=[
            image("Back", "Sprites/Buttons/Back", (-330, 0), (84, 84)),
            image("Balance", "Sprites/Table/BalancePanel", (-40, 0), (260, 64), children=[
                image("Coin", "Sprites/Icons/Coin", (-100, 0), (56, 56)),
                label("T", "1.234.500", (24, 0), (190, 40), 30)]),
            image("Clock", "Sprites/Icons/Clock", (150, 0), (44, 44)),
            label("Time", "12:34", (215, 0), (90, 36), 26),
            image("Help", "Sprites/Buttons/Help", (248, -110), (84, 84)),
            image("Pause", "Sprites/Buttons/Pause", (330, 0), (84, 84))]),
    ]
    return kids


def dialogs_scene():
    panel = image("Panel", "Sprites/Dialogs/Panel", (0, 250), (600, 520), border=[40, 40, 40, 110], children=[
        label("Title", "Daily Reward", (0, 210), (560, 60), 40),
        image("D1", "Sprites/Dialogs/DayTileClaimed", (-195, 40), (120, 150),
              children=[label("T", "Day 1", (0, 48), (110, 30), 22)]),
        image("D2", "Sprites/Dialogs/DayTileToday", (-65, 40), (120, 150),
              children=[label("T", "Day 2", (0, 48), (110, 30), 22, (0.3, 0.15, 0, 1))]),
        image("D3", "Sprites/Dialogs/DayTile", (65, 40), (120, 150),
              children=[label("T", "Day 3", (0, 48), (110, 30), 22)]),
        image("D4", "Sprites/Dialogs/DayTile", (195, 40), (120, 150),
              children=[label("T", "Day 4", (0, 48), (110, 30), 22)]),
        label("Text", "You receive 500 chips from daily reward", (0, -90), (560, 40), 28),
        button("Ok", "Sprites/Buttons/ButtonGreen", (0, -185), (260, 90), "Claim", border=[46, 46, 46, 46]),
        image("Close", "Sprites/Buttons/Close", (270, 225), (72, 72)),
    ])
    small = image("Insurance", "Sprites/Dialogs/Panel", (0, -390), (560, 400), border=[40, 40, 40, 110], children=[
        label("Title", "Insurance", (0, 150), (520, 60), 40),
        image("Icon", "Sprites/Dialogs/Insurance", (-170, 10), (160, 150)),
        label("Text", "Do you want insurance??", (80, 10), (330, 80), 30),
        button("Yes", "Sprites/Buttons/ButtonGreen", (-130, -130), (220, 84), "Yes", border=[46, 46, 46, 46]),
        button("No", "Sprites/Buttons/ButtonRed", (130, -130), (220, 84), "No", border=[46, 46, 46, 46]),
    ])
    stars = [image(f"S{i}", "Sprites/Icons/StarOn" if i < 4 else "Sprites/Icons/StarOff", (-160 + i * 80, -660),
                   (64, 64)) for i in range(5)]
    return [
        image("Felt", "Sprites/Table/Felt", (0, 0), (768, 1664)),
        image("Layer", "Sprites/Dialogs/TouchLayer", (0, 0), (768, 1664), color=[0, 0, 0, 0.6]),
        panel, small, *stars,
    ]


def effects_scene():
    return [
        image("Felt", "Sprites/Table/Felt", (0, 0), (768, 1664)),
        image("Flare", "Sprites/Effects/Flare", (0, 420), (420, 420)),
        image("Win", "Sprites/Effects/WinBanner", (0, 470), (560, 170)),
        image("Amount", "Sprites/Effects/ScorePanel", (0, 350), (320, 90),
              children=[label("T", "+2.500", (0, 0), (300, 80), 48, (1, 0.85, 0.3, 1))]),
        chip("C1", 500, (-200, 300), 0.7), chip("C2", 100, (210, 320), 0.7),
        image("Black", "Sprites/Effects/BlackText", (-130, 120), (380, 130), scale=0.8),
        image("Jack", "Sprites/Effects/JackText", (150, 120), (380, 130), scale=0.8),
        image("PP", "Sprites/Effects/PerfectPairText", (0, 20), (420, 70)),
        image("LosePanel", "Sprites/Effects/LosePanel", (0, -150), (768, 160)),
        image("LoseText", "Sprites/Effects/LoseText", (0, -150), (480, 110)),
        image("Push", "Sprites/Effects/PushBanner", (0, -340), (480, 160)),
        image("Bust", "Sprites/Effects/BustBadge", (-200, -520), (220, 90)),
        image("Spark1", "Sprites/Effects/Sparkle", (100, -520), (48, 48)),
        image("Spark2", "Sprites/Effects/Sparkle", (180, -560), (48, 48), scale=0.6),
        image("Won", "Sprites/Dialogs/LevelWon", (-200, -640), (180, 170), scale=0.7),
        image("Lost", "Sprites/Dialogs/LevelLost", (0, -640), (180, 170), scale=0.7),
        image("Out", "Sprites/Dialogs/OutOfChips", (200, -640), (160, 150), scale=0.8),
    ]


def menu_scene():
    return [
        image("Bg", "Sprites/Menu/Background", (0, 0), (768, 1664)),
        image("Suits", "Sprites/Menu/SuitScatter", (0, 0), (768, 1664)),
        image("Top", "Sprites/Table/TopBar", (0, 628), (768, 110), children=[
            image("Balance", "Sprites/Table/BalancePanel", (-180, 0), (260, 64), children=[
                image("Coin", "Sprites/Icons/Coin", (-100, 0), (56, 56)),
                label("T", "25.000", (24, 0), (190, 40), 30)]),
            image("Settings", "Sprites/Buttons/Settings", (240, 0), (84, 84)),
            image("Stats", "Sprites/Buttons/Statistics", (330, 0), (84, 84))]),
        image("Logo", "Sprites/Menu/Logo", (0, 420), (640, 300), scale=0.9),
        image("Left", "Sprites/Menu/CarouselLevels", (-330, 20), (420, 420), scale=0.6, color=[0.6, 0.6, 0.6, 1]),
        image("Right", "Sprites/Menu/CarouselTables", (330, 20), (420, 420), scale=0.6, color=[0.6, 0.6, 0.6, 1]),
        image("Centre", "Sprites/Menu/CarouselQuickPlay", (0, 20), (420, 420)),
        label("Cap", "Quick Play", (0, -225), (400, 50), 40),
        image("Dot1", "Sprites/Menu/PageDotOff", (-40, -290), (24, 24)),
        image("Dot2", "Sprites/Menu/PageDotOff", (0, -290), (24, 24)),
        image("Dot3", "Sprites/Menu/PageDotOff", (40, -290), (24, 24)),
        image("Mark", "Sprites/Menu/PageDotOn", (0, -290), (32, 32)),
        image("Watch", "Sprites/Menu/WatchEarn", (-120, -420), (160, 130)),
        label("WatchT", "Warch & Earn", (80, -420), (300, 40), 30),
        image("Cell1", "Level/level_passed", (-255, -590), (110, 110),
              children=[label("T", "1", (0, 8), (90, 50), 40),
                        image("Star", "Sprites/Level/CellStar", (0, -40), (40, 40))]),
        image("Cell2", "Level/level_current", (-125, -590), (110, 110), children=[label("T", "2", (0, 4), (90, 50), 40,
                                                                                         (0.35, 0.2, 0, 1))]),
        image("Cell3", "Level/level_lock", (5, -590), (110, 110)),
        image("Track", "Sprites/Switch/SwitchTrackOn", (180, -590), (150, 64), children=[
            image("Knob", "Sprites/Switch/SwitchKnob", (45, 0), (60, 60))]),
        image("Track2", "Sprites/Switch/SwitchTrackOff", (180, -680), (150, 64), children=[
            image("Knob", "Sprites/Switch/SwitchKnob", (-45, 0), (60, 60))]),
        image("Table", "Sprites/TableList/Table_3", (-200, -720), (480, 300), scale=0.45, children=[
            label("T", "Min: 1.000\nMax: 50.000", (0, -74), (420, 96), 40)]),
    ]


def main():
    root = sys.argv[1]
    for name, kids in (("ArtTable", table_scene()), ("ArtDialogs", dialogs_scene()), ("ArtEffects", effects_scene()),
                       ("ArtMenu", menu_scene())):
        scene = {"name": name, "root": {"name": "Canvas", "children": kids}}
        with open(os.path.join(root, "Scenes", name + ".json"), "w", encoding="utf-8") as out:
            json.dump(scene, out, indent=1)


if __name__ == "__main__":
    main()
