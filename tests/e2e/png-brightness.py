#!/usr/bin/env python3
"""Mean brightness (0-255) of a rectangle of a screenshot.

usage: png-brightness.py FILE.png X Y WIDTH HEIGHT
Coordinates as the automation reports them: pixels with the origin at the bottom-left corner, y up.
Reads the 8-bit RGB and RGBA PNGs the game writes, with every row filter.
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat = 8, b""
    width = height = channels = 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB or RGBA")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(line)
        previous = line
    return width, height, channels, rows


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    width, height, channels, rows = read_png(sys.argv[1])
    x, y, w, h = (int(float(v)) for v in sys.argv[2:])
    total = count = 0
    for py in range(max(0, y), min(height, y + h)):
        line = rows[height - 1 - py]
        for px in range(max(0, x), min(width, x + w)):
            r, g, b = line[px * channels:px * channels + 3]
            total += (r + g + b) / 3
            count += 1
    if count == 0:
        sys.exit("empty rectangle")
    print(round(total / count))


if __name__ == "__main__":
    main()
