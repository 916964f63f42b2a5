#!/usr/bin/env python3
"""Writes ejdesk's floating-bar pictures as named bitmaps of a resource file:
the six buttons in four states each ("<NAME>U" normal, "D" pressed, "F"
focused, "X" disabled; 44x37) from the 16x15 pictures below, doubled, on a
raised 3-D face; and the busy animation "BM0".."BM27" and "BM-1" (38x38), a
globe whose land turns ("BM-1" is the globe at rest, in grey).

    scripts/bar_images.py ejdesk/res/bar.rct

The 3-D greys (808080, C0C0C0, DFDFDF) become the system's colours when the
program loads the buttons (LR_LOADMAP3DCOLORS).
"""
import math
import sys

COLORS = {
    "k": "000000", "w": "FFFFFF", "s": "808080", "f": "C0C0C0", "l": "DFDFDF",
    "b": "2050C0", "r": "C02020", "n": "208040", "y": "E0C040", "c": "60A0E0",
}

PICTURES = {
    "TRANS": [  # a page with an arrow
        "kkkkkkkk........", "kwwwwwwkk.......", "kwkkkkwkwk......", "kwwwwwwkkkk.....",
        "kwkkkkkkwwk.....", "kwwwwwwwwwk.....", "kwkkkkkkkwk..r..", "kwwwwwwwwwk..rr.",
        "kwkkkkkkrrrrrrrr", "kwwwwwwwrrrrrrrr", "kwkkkkkkkwk..rr.", "kwwwwwwwwwk..r..",
        "kwkkkkkkkwk.....", "kwwwwwwwwwk.....", "kkkkkkkkkkk....."],
    "TARNU": [  # two columns of text
        "kkkkkkk.kkkkkkk.", "kwwwwwk.kwwwwwk.", "kwkkkwk.kwbbbwk.", "kwwwwwk.kwwwwwk.",
        "kwkkkwk.kwbbwwk.", "kwwwwwk.kwwwwwk.", "kwkkkwk.kwbbbwk.", "kwwwwwk.kwwwwwk.",
        "kwkkwwk.kwbbbwk.", "kwwwwwk.kwwwwwk.", "kwkkkwk.kwbbwwk.", "kwwwwwk.kwwwwwk.",
        "kwkkkwk.kwbbbwk.", "kwwwwwk.kwwwwwk.", "kkkkkkk.kkkkkkk."],
    "DICT": [  # a closed book
        "..kkkkkkkkkkkk..", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.", ".kbbkkkkkkkkbbk.",
        ".kbbkwwwwwwkbbk.", ".kbbkkkkkkkkbbk.", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.",
        ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.", ".kkkkkkkkkkkkkk.",
        ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", "..kkkkkkkkkkkkk."],
    "SCHEDULE": [  # a clock
        ".....kkkkkk.....", "...kkwwwwwwkk...", "..kwwwwkwwwwwk..", ".kwwwwwkwwwwwwk.",
        ".kwwwwwkwwwwwwk.", "kwwwwwwkwwwwwwwk", "kwwwwwwkwwwwwwwk", "kwwwwwwkkkkkwwwk",
        "kwwwwwwwwwwwwwwk", "kwwwwwwwwwwwwwwk", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.",
        "..kwwwwwwwwwwk..", "...kkwwwwwwkk...", ".....kkkkkk....."],
    "SET": [  # a gear
        "......kkkk......", "......kssk......", "..kk.kssssk.kk..", "..kskssssssksk..",
        "...kssssssssk...", ".kksssskksssskk.", "kssssk....kssssk", "kssssk....kssssk",
        ".kksssskksssskk.", "...kssssssssk...", "..kskssssssksk..", "..kk.kssssk.kk..",
        "......kssk......", "......kkkk......", "................"],
    "TRSTOP": [  # a red square
        "................", "................", "..kkkkkkkkkkkk..", "..krrrrrrrrrrk..",
        "..krrrrrrrrrrk..", "..krrrrrrrrrrk..", "..krrrrrrrrrrk..", "..krrrrrrrrrrk..",
        "..krrrrrrrrrrk..", "..krrrrrrrrrrk..", "..krrrrrrrrrrk..", "..krrrrrrrrrrk..",
        "..kkkkkkkkkkkk..", "................", "................"],
}

BUTTON_W, BUTTON_H = 44, 37
FRAME = 38
FRAMES = 28


def face(pressed):
    """A 3-D button face: light top and left, dark bottom and right (swapped
    when pressed)."""
    rows = [["f"] * BUTTON_W for _ in range(BUTTON_H)]
    hi, lo = ("s", "w") if pressed else ("w", "s")
    for x in range(BUTTON_W):
        rows[0][x], rows[BUTTON_H - 1][x] = hi, "k"
        rows[1][x], rows[BUTTON_H - 2][x] = "l" if not pressed else "s", lo
    for y in range(BUTTON_H):
        rows[y][0], rows[y][BUTTON_W - 1] = hi, "k"
        rows[y][1], rows[y][BUTTON_W - 2] = "l" if not pressed else "s", lo
    return rows


def button(name, state):
    rows = face(state == "D")
    picture = PICTURES[name]
    shift = 1 if state == "D" else 0
    left, top = (BUTTON_W - 32) // 2 + shift, (BUTTON_H - 30) // 2 + shift
    for y in range(30):
        for x in range(32):
            c = picture[y // 2][x // 2]
            if c == ".":
                continue
            if state == "X":  # the outlines only, grey with a white relief
                if c != "k":
                    continue
                c = "s"
                if rows[top + y + 1][left + x + 1] == "f":
                    rows[top + y + 1][left + x + 1] = "w"
            rows[top + y][left + x] = c
    if state == "F":  # a dotted focus frame inside the border
        for x in range(4, BUTTON_W - 4, 2):
            rows[3][x] = rows[BUTTON_H - 4][x] = "k"
        for y in range(3, BUTTON_H - 3, 2):
            rows[y][4] = rows[y][BUTTON_W - 5] = "k"
    return ["".join(r) for r in rows]


def globe(turn, grey):
    """A globe of radius 17 whose land moves `turn` steps east."""
    sea, land, edge = ("l", "s", "s") if grey else ("c", "n", "b")
    rows = []
    mid = (FRAME - 1) / 2
    for y in range(FRAME):
        row = ""
        for x in range(FRAME):
            dx, dy = x - mid, y - mid
            d = math.hypot(dx, dy)
            if d > 17.5:
                row += "."
            elif d > 16:
                row += edge
            else:
                # longitude on the sphere, turned by the frame
                lon = math.asin(max(-1.0, min(1.0, dx / math.sqrt(max(17 * 17 - dy * dy, 1)))))
                a = (lon + turn * 2 * math.pi / (FRAMES - 1)) % (2 * math.pi)
                lat = dy / 17
                on_land = (0.4 < a < 1.6 and -0.7 < lat < 0.3) or (3.2 < a < 4.4 and -0.2 < lat < 0.8)
                row += land if on_land else sea
        rows.append(row)
    return rows


def block(name, width, height, rows):
    used = sorted(set("".join(rows)) - {"."})
    lines = [f'bitmap "{name}" {width} {height}\n']
    lines += [f"  color {c} {COLORS[c]}\n" for c in used]
    lines += [f'  row "{r}"\n' for r in rows]
    return "".join(lines) + "end\n"


def main(path):
    out = ["# The floating bar's buttons and animation: written by scripts/bar_images.py.\n"]
    for name in PICTURES:
        for state in "UDFX":
            out.append(block(name + state, BUTTON_W, BUTTON_H, button(name, state)))
    for i in range(FRAMES):
        out.append(block(f"BM{i}", FRAME, FRAME, globe(i, False)))
    out.append(block("BM-1", FRAME, FRAME, globe(0, True)))
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main(sys.argv[1])
