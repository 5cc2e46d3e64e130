#!/usr/bin/env python3
"""Checks a screenshot of the game window: its size, and that both the world
area (the middle of the window) and the HUD area (the bands along the top and
bottom edges) show several distinct colours, i.e. that something was drawn.

usage: png_check.py FILE WIDTH HEIGHT [MIN_COLOURS]
Reads 8-bit RGB or RGBA PNGs with the standard library only (zlib)."""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise ValueError("only 8-bit RGB/RGBA PNGs without interlace are read")
    channels = 3 if colour_type == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    return width, height, channels, unfilter(raw, width, height, channels)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            up_left = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, up_left)) & 255
        rows.append(line)
        prev = line
    return rows


def colours(rows, channels, boxes):
    """Distinct colours over the boxes (x0, x1, y0, y1), on a 4-bit-per-channel
    grid, counting only colours that cover at least 0.2% of the area: the
    anti-aliased fringe of a lone label is not a picture."""
    counts, samples = {}, 0
    for x0, x1, y0, y1 in boxes:
        for y in range(y0, y1, 2):
            row = rows[y]
            for x in range(x0, x1, 2):
                i = x * channels
                key = (row[i] >> 4, row[i + 1] >> 4, row[i + 2] >> 4)
                counts[key] = counts.get(key, 0) + 1
                samples += 1
    return sum(1 for n in counts.values() if n * 500 >= samples)


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    path, want_w, want_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    need = int(sys.argv[4]) if len(sys.argv) > 4 else 4
    width, height, channels, rows = read_png(path)
    if (width, height) != (want_w, want_h):
        print(f"FAIL: {path} is {width}x{height}, expected {want_w}x{want_h}")
        return 1
    world = colours(rows, channels, [(width // 5, width * 4 // 5, height * 3 // 10, height * 7 // 10)])
    hud = colours(rows, channels, [(0, width, 0, height // 5), (0, width, height * 4 // 5, height)])
    print(f"{path}: {width}x{height}, {world} colours in the world area, {hud} in the HUD bands")
    if world < need or hud < need:
        print(f"FAIL: fewer than {need} distinct colours (blank or unfinished picture)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
