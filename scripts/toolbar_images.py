#!/usr/bin/env python3
"""Writes the toolbar bitmaps of jedesk's resource file from the 16x15
pictures below: one strip per toolbar, an image for each button in the
toolbar's order. Toolbar 128 (32x30) doubles every pixel, toolbar 136
(32x15) centres the picture in its wider image.

    scripts/toolbar_images.py jedesk/res/jedesk.rct

replaces the text after the marker line, so the pictures stay the source.
"""
import re
import sys

MARKER = "# Toolbar images: written by scripts/toolbar_images.py from its pictures.\n"

COLORS = {
    "k": "000000", "w": "FFFFFF", "g": "808080", "y": "E0C040",
    "b": "2050C0", "r": "C02020", "n": "208040",
}

PICTURES = {
    57600: [  # new: a sheet with a folded corner
        "...kkkkkkkk.....", "...kwwwwwwkk....", "...kwwwwwwkwk...", "...kwwwwwwkkkk..",
        "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..", "...kkkkkkkkkkk..", "................"],
    57601: [  # open: a folder
        "................", "................", ".kkkk...........", "kyyyyk..........",
        "kyyyyykkkkkkk...", "kyyyyyyyyyyyk...", "kyyykkkkkkkkkkk.", "kyykyyyyyyyyyyk.",
        "kykyyyyyyyyyyk..", "kkyyyyyyyyyyyk..", "kkyyyyyyyyyyk...", "kkkkkkkkkkkkk...",
        "................", "................", "................"],
    57603: [  # save: a disk
        "................", ".kkkkkkkkkkkkk..", ".kbkwwwwwwwkbk..", ".kbkwwwwwwwkbk..",
        ".kbkwwwwwwwkbk..", ".kbkkkkkkkkkbk..", ".kbbbbbbbbbbbk..", ".kbbkkkkkkkbbk..",
        ".kbbkgggkwkbbk..", ".kbbkgggkwkbbk..", ".kbbkgggkwkbbk..", "..kkkkkkkkkkkk..",
        "................", "................", "................"],
    57635: [  # cut: scissors
        "....k.....k.....", "....k.....k.....", "....k.....k.....", "....kk...kk.....",
        ".....k...k......", ".....kk.kk......", "......kkk.......", ".......k........",
        "......rkr.......", "....rrr.rrr.....", "...r..r.r..r....", "...r..r.r..r....",
        "...r..r.r..r....", "....rr...rr.....", "................"],
    57634: [  # copy: two sheets
        "kkkkkk..........", "kwwwwkk.........", "kwkkwkwk........", "kwwwwkkkk.......",
        "kwkkkkkkkkk.....", "kwwwwkwwwwkk....", "kwkkkkwkkwkwk...", "kwwwwkwwwwkkkk..",
        "kkkkkkwkkkkkwk..", "......wwwwwwwk..", "......kwkkkkwk..", "......kwwwwwwk..",
        "......kkkkkkkk..", "................", "................"],
    57637: [  # paste: a clipboard with a sheet
        "....kkkk........", ".kkkyyyykkk.....", "kyyyykkyyyyk....", "kyykkkkkkyyk....",
        "kyyyyyyyyyyk....", "kyyyykkkkkkkkk..", "kyyyykwwwwwwkwk.", "kyyyykwkkkkwkkkk",
        "kyyyykwwwwwwwwwk", "kyyyykwkkkkkkkwk", "kyyyykwwwwwwwwwk", "kkkkkkwkkkkkkkwk",
        ".....kwwwwwwwwwk", ".....kkkkkkkkkkk", "................"],
    32773: [  # translate all: a sheet and an arrow into English
        "kkkkkkk.........", "kwwwwwk.........", "kwkkkwk.........", "kwwwwwk.........",
        "kwkkkwk...r.....", "kwwwwwk...rr....", "kkkkkkkrrrrrr...", "......rrrrrrrr..",
        "......rrrrrrr...", "..........rr....", "..........r.bbbb", "............b...",
        "............bbb.", "............b...", "............bbbb"],
    32774: [  # stop: a red octagon
        "................", ".....kkkkkk.....", "....krrrrrrk....", "...krrrrrrrrk...",
        "..krrrrrrrrrrk..", "..krrwwwwwwrrk..", "..krrwwwwwwrrk..", "..krrwwwwwwrrk..",
        "..krrrrrrrrrrk..", "..krrrrrrrrrrk..", "...krrrrrrrrk...", "....krrrrrrk....",
        ".....kkkkkk.....", "................", "................"],
    32901: [  # subject supplied: a person
        "................", "......kkkk......", ".....kyyyyk.....", ".....kyyyyk.....",
        ".....kyyyyk.....", "......kkkk......", "....kkbbbbkk....", "...kbbbbbbbbk...",
        "...kbbbbbbbbk...", "...kbkbbbbkbk...", "...kbkbbbbkbk...", ".....kbbbbk.....",
        ".....kbkkbk.....", ".....kbk.kbk....", ".....kk...kk...."],
    32910: [  # passive: an arrow turning back
        "................", "....kkkkkkk.....", "...knnnnnnnk....", "..knnkkkkknnk...",
        "..knk.....knk...", "..knk.....knk...", "kkknkkk...knk...", ".knnnk....knk...",
        "..knk.....knk...", "...k......knk...", ".......kkkknnk..", "......knnnnnk...",
        "......kkkkkk....", "................", "................"],
    32911: [  # imperative: an exclamation mark
        "................", "......kkkk......", "......krrk......", "......krrk......",
        "......krrk......", "......krrk......", "......krrk......", "......krrk......",
        "......krrk......", "......kkkk......", "................", "......kkkk......",
        "......krrk......", "......kkkk......", "................"],
    32802: [  # normal translation: a plain arrow
        "................", "................", "................", "........k.......",
        "........kk......", "........knk.....", ".kkkkkkkknnk....", ".knnnnnnnnnnk...",
        ".kkkkkkkknnk....", "........knk.....", "........kk......", "........k.......",
        "................", "................", "................"],
    32799: [  # dictionary: a book
        "................", "..kkkkkkkkkk....", ".kbbbbbbbbbbk...", ".kbbwwwwwwbbk...",
        ".kbbbbbbbbbbk...", ".kbbwwwwwbbbk...", ".kbbbbbbbbbbk...", ".kbbbbbbbbbbk...",
        ".kbbbbbbbbbbk...", ".kbbbbbbbbbbk...", ".kbbbbbbbbbbk...", ".kkkkkkkkkkkk...",
        ".kwwwwwwwwwwk...", "..kkkkkkkkkk....", "................"],
    57664: [  # about: a question mark
        "................", ".....kkkkk......", "....kbbbbbk.....", "...kbbkkkbbk....",
        "...kbk...kbk....", "....k...kbbk....", "........kbk.....", ".......kbk......",
        "......kbbk......", "......kbk.......", "......kkk.......", "......kkk.......",
        "......kbk.......", "......kkk.......", "................"],
}


def toolbars(rct):
    """(id, width, height, buttons) of every toolbar block of the file."""
    out = []
    for m in re.finditer(r"^toolbar (\d+) (\d+) (\d+)\n(.*?)^end", rct, re.M | re.S):
        buttons = [int(b) for b in re.findall(r"^\s*button (\d+)", m.group(4), re.M)]
        out.append((int(m.group(1)), int(m.group(2)), int(m.group(3)), buttons))
    return out


def image(picture, width, height):
    sx, sy = width // 16, height // 15
    rows = []
    for y in range(height):
        src = picture[y // sy] if y // sy < 15 else "." * 16
        row = "".join(c * sx for c in src)
        pad = width - len(row)
        rows.append("." * (pad // 2) + row + "." * (pad - pad // 2))
    return rows


def bitmap(tid, width, height, buttons):
    strips = [image(PICTURES[b], width, height) for b in buttons]
    lines = [f"bitmap {tid} {width * len(buttons)} {height}\n"]
    lines += [f"  color {c} {v}\n" for c, v in COLORS.items()]
    lines += ['  row "' + "".join(s[y] for s in strips) + '"\n' for y in range(height)]
    return "".join(lines) + "end\n"


def main(path):
    with open(path, encoding="utf-8") as f:
        rct = f.read()
    rct = rct.split("\n" + MARKER)[0].rstrip("\n") + "\n"
    blocks = [bitmap(t, w, h, b) for t, w, h, b in toolbars(rct)]
    with open(path, "w", encoding="utf-8") as f:
        f.write(rct + "\n" + MARKER + "\n".join(blocks))


if __name__ == "__main__":
    main(sys.argv[1])
