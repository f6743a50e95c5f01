#!/usr/bin/env python3
"""Writes mainicon.ico, the Windows program icon, from the icon's PNG files.

Its first entry is the classic program icon, 32 x 32 in 16 colours (a 4-bit
bitmap whose palette holds the picture's own colours, with a transparency
mask); then the true-colour sizes a modern shell asks for: 16, 32 and 48
pixels as 32-bit bitmaps, and 256 pixels as PNG.

    resources/make_mainicon.py        (run from anywhere; rewrites the file)
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def read_png(path):
    """The rows of an 8-bit RGBA PNG as lists of (r, g, b, a)."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(
                ">IIBBBBB", body)
            assert (depth, colour, interlace) == (8, 6, 0), path
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride, rows, prev = width * 4, [], bytearray(width * 4)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, cur = line[0], bytearray(line[1:])
        for i in range(stride):
            a = cur[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                cur[i] = (cur[i] + a) & 255
            elif kind == 2:
                cur[i] = (cur[i] + b) & 255
            elif kind == 3:
                cur[i] = (cur[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                cur[i] = (cur[i] + pred) & 255
        rows.append([tuple(cur[x * 4:x * 4 + 4]) for x in range(width)])
        prev = cur
    return rows


def halved(rows):
    """The picture at half size, each pixel the mean of four (by alpha)."""
    out = []
    for y in range(0, len(rows), 2):
        line = []
        for x in range(0, len(rows[0]), 2):
            quad = [rows[y][x], rows[y][x + 1], rows[y + 1][x],
                    rows[y + 1][x + 1]]
            alpha = sum(p[3] for p in quad)
            if alpha == 0:
                line.append((0, 0, 0, 0))
                continue
            line.append(tuple(
                (sum(p[k] * p[3] for p in quad) + alpha // 2) // alpha
                for k in range(3)) + ((alpha + 2) // 4,))
        out.append(line)
    return out


def mask(rows):
    """The AND mask: 1 where the picture is transparent, rows of 32 bits."""
    out = b""
    for row in reversed(rows):
        bits = "".join("1" if p[3] < 128 else "0" for p in row)
        bits += "0" * (-len(bits) % 32)
        out += int(bits, 2).to_bytes(len(bits) // 8, "big")
    return out


def header(width, height, bits, colours=0):
    # BITMAPINFOHEADER: the height counts the colour and the mask bitmaps.
    return struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, 0,
                       0, 0, colours, 0)


def bitmap_16_colours(rows):
    colours = sorted({p[:3] for row in rows for p in row if p[3] >= 128})
    assert len(colours) <= 15, "more than 16 colours: %d" % len(colours)
    palette = [(0, 0, 0)] + colours  # index 0 under the transparent parts
    palette += [(0, 0, 0)] * (16 - len(palette))
    index = {c: i for i, c in enumerate(palette) if i == 0 or c != (0, 0, 0)}
    pixels = b""
    for row in reversed(rows):
        nibbles = [index[p[:3]] if p[3] >= 128 else 0 for p in row]
        line = bytes(nibbles[i] << 4 | nibbles[i + 1]
                     for i in range(0, len(nibbles), 2))
        pixels += line + b"\0" * (-len(line) % 4)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    size = len(rows)
    return header(size, size, 4, 16) + table + pixels + mask(rows), 16, 4


def bitmap_true_colour(rows):
    pixels = b"".join(bytes((p[2], p[1], p[0], p[3]))
                      for row in reversed(rows) for p in row)
    size = len(rows)
    return header(size, size, 32) + pixels + mask(rows), 0, 32


def main():
    icons = os.path.join(HERE, "icons")
    rows32 = read_png(os.path.join(icons, "tallyvane-32.png"))
    entries = [
        (32, bitmap_16_colours(rows32)),
        (16, bitmap_true_colour(halved(rows32))),
        (32, bitmap_true_colour(rows32)),
        (48, bitmap_true_colour(read_png(os.path.join(icons,
                                                      "tallyvane-48.png")))),
        (256, (open(os.path.join(icons, "tallyvane-256.png"), "rb").read(),
               0, 32)),
    ]
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    body = b""
    for size, (image, colours, bits) in entries:
        # ICONDIRENTRY: 0 stands for 256.
        out += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1,
                           bits, len(image), offset + len(body))
        body += image
    with open(os.path.join(HERE, "mainicon.ico"), "wb") as f:
        f.write(out + body)


if __name__ == "__main__":
    main()
