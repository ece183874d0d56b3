#!/usr/bin/env python3
"""Draws the program's icons (103: 32x32, 104: 16x16, 16 colours) and the
link cursor (102: 32x32, two colours) and writes them as .ico/.cur files.
Run it after changing a picture; the build uses the files it writes."""
import struct

# The 16-colour VGA palette (B, G, R, 0).
PALETTE = [(0,0,0),(0,0,128),(0,128,0),(0,128,128),(128,0,0),(128,0,128),(128,128,0),(192,192,192),
           (128,128,128),(0,0,255),(0,255,0),(0,255,255),(255,0,0),(255,0,255),(255,255,0),(255,255,255)]
BLACK, NAVY, GRAY, SILVER, YELLOW, BLUE, WHITE, RED = 0, 4, 8, 7, 11, 12, 15, 9
# PALETTE is given as (B,G,R): index 11 is (0,255,255) = yellow, 12 (255,0,0) = blue.

def memo_pad(size):
    """A yellow memo pad with a blue binding, ruled lines and a red pencil."""
    px = [[None] * size for _ in range(size)]
    s = size / 32.0
    def box(x0, y0, x1, y1, c):
        for y in range(int(y0 * s), int(y1 * s)):
            for x in range(int(x0 * s), int(x1 * s)):
                px[y][x] = c
    box(4, 3, 26, 30, BLACK)          # outline
    box(5, 4, 25, 29, YELLOW)         # paper
    box(5, 4, 25, 8, BLUE)            # binding
    for y in range(12, 28, 4):        # ruled lines
        box(7, y, 23, y + 1, GRAY)
    for i in range(12):               # pencil across the corner
        x, y = 17 + i // 1, 27 - i
        if x < 31 and y >= 0:
            box(x, y - 1, x + 2, y + 1, RED)
    box(29, 14, 31, 16, BLACK)        # pencil tip
    return px

def write_icon(path, images):
    """images: list of (pixel rows) using palette indexes or None for transparent."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for px in images:
        h = len(px); w = len(px[0])
        xor_row = ((w * 4 + 31) // 32) * 4
        and_row = ((w + 31) // 32) * 4
        xor = bytearray(); andm = bytearray()
        for y in reversed(range(h)):
            row = bytearray(xor_row); mrow = bytearray(and_row)
            for x in range(w):
                c = px[y][x]
                if c is None:
                    mrow[x // 8] |= 0x80 >> (x % 8); c = 0
                row[x // 2] |= c << (4 if x % 2 == 0 else 0)
            xor += row; andm += mrow
        header = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 4, 0, len(xor) + len(andm), 0, 0, 16, 0)
        pal = b''.join(struct.pack('BBBB', b, g, r, 0) for (b, g, r) in PALETTE)
        blob = header + pal + bytes(xor) + bytes(andm)
        entries.append(struct.pack('<BBBBHHII', w, h, 16, 0, 1, 4, len(blob), offset))
        blobs.append(blob); offset += len(blob)
    with open(path, 'wb') as f:
        f.write(struct.pack('<HHH', 0, 1, len(images)) + b''.join(entries) + b''.join(blobs))

HAND = """
     ##
    #..#
    #..#
    #..#
    #..#
    #..###
    #..#..###
    #..#..#..##
 ## #..#..#..#.#
#..##........#.#
#...#..........#
 #.............#
  #............#
  #...........#
   #..........#
   #.........#
    #........#
    #........#
    ##########
"""

def write_cursor(path, art, hotspot):
    rows = art.strip('\n').split('\n')
    w = h = 32
    xor = bytearray(); andm = bytearray()
    for y in reversed(range(h)):
        line = rows[y] if y < len(rows) else ''
        xrow = bytearray(4); mrow = bytearray(4)
        for x in range(w):
            ch = line[x] if x < len(line) else ' '
            if ch == ' ':
                mrow[x // 8] |= 0x80 >> (x % 8)
            elif ch == '.':
                xrow[x // 8] |= 0x80 >> (x % 8)
        xor += xrow; andm += mrow
    header = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 1, 0, len(xor) + len(andm), 0, 0, 2, 0)
    pal = struct.pack('BBBBBBBB', 0, 0, 0, 0, 255, 255, 255, 0)
    blob = header + pal + bytes(xor) + bytes(andm)
    entry = struct.pack('<BBBBHHII', w, h, 2, 0, hotspot[0], hotspot[1], len(blob), 6 + 16)
    with open(path, 'wb') as f:
        f.write(struct.pack('<HHH', 0, 2, 1) + entry + blob)

if __name__ == '__main__':
    write_icon('jotwick32.ico', [memo_pad(32)])
    write_icon('jotwick16.ico', [memo_pad(16)])
    write_cursor('link.cur', HAND, (5, 1))
