# Writes two_sheets.xls: a binary workbook of two sheets, one text cell each, made byte by byte without a spreadsheet
# program, as the reader of older workbooks expects it.
import struct
def rec(t, data): return struct.pack('<HH', t, len(data)) + data
def bof(dt): return rec(0x0809, struct.pack('<HHHHII', 0x0600, dt, 0x0DBB, 0x07CC, 0, 0x0006))
sheets = [("Rooms", [(0, 0, "A")]), ("Doors", [(0, 0, "B")])]
strings = [c[2] for _, cells in sheets for c in cells]
sst = struct.pack('<II', len(strings), len(strings)) + b''.join(struct.pack('<HB', len(s), 0) + s.encode('latin-1') for s in strings)
def globals_(offsets):
    g = bof(0x0005) + rec(0x0042, struct.pack('<H', 1252))
    for (name, _), off in zip(sheets, offsets):
        g += rec(0x0085, struct.pack('<IBBBB', off, 0, 0, len(name), 0) + name.encode('latin-1'))
    return g + rec(0x00FC, sst) + rec(0x000A, b'')
def sheet(cells, first):
    s = bof(0x0010)
    rows = max(c[0] for c in cells) + 1; cols = max(c[1] for c in cells) + 1
    s += rec(0x0200, struct.pack('<IIHHH', 0, rows, 0, cols, 0))
    for i, (r, c, _) in enumerate(cells):
        s += rec(0x00FD, struct.pack('<HHHI', r, c, 0, first + i))
    return s + rec(0x000A, b'')
glen = len(globals_([0] * len(sheets)))
bodies = []; first = 0
for _, cells in sheets:
    bodies.append(sheet(cells, first)); first += len(cells)
offsets = []; at = glen
for b in bodies: offsets.append(at); at += len(b)
stream = globals_(offsets) + b''.join(bodies)
# A stream shorter than 4096 bytes would belong in the small-block stream: this one is padded and says so.
size = max(len(stream), 4096)
stream += b'\0' * (4096 - len(stream)) if len(stream) < 4096 else b''
nsect = (len(stream) + 511) // 512
stream += b'\0' * (nsect * 512 - len(stream))
FREE, END, FATSECT, NOSTREAM = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFF
fat = [FATSECT, END] + [3 + i if i < nsect - 1 else END for i in range(nsect)]
fat += [FREE] * (128 - len(fat))
header = b'\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1' + b'\0' * 16 + struct.pack('<HHHHH', 0x3E, 3, 0xFFFE, 9, 6) + b'\0' * 6
header += struct.pack('<IIIIIIIII', 0, 1, 1, 0, 4096, END, 0, END, 0)
header += struct.pack('<I', 0) + struct.pack('<I', FREE) * 108
assert len(header) == 512
def entry(name, kind, child, start, size, colour=1):
    n = name.encode('utf-16-le') + b'\0\0'
    return n + b'\0' * (64 - len(n)) + struct.pack('<HBBIII', len(n), kind, colour, NOSTREAM, NOSTREAM, child) + b'\0' * 16 + b'\0' * 4 + b'\0' * 16 + struct.pack('<III', start, size, 0)
d = entry("Root Entry", 5, 1, END, 0) + entry("Workbook", 2, NOSTREAM, 2, size)
d += (b'\0' * 64 + struct.pack('<HBBIII', 0, 0, 0, NOSTREAM, NOSTREAM, NOSTREAM) + b'\0' * 48) * 2
assert len(d) == 512, len(d)
open(__import__('os').path.join(__import__('os').path.dirname(__file__), 'two_sheets.xls'), 'wb').write(header + struct.pack('<128I', *fat) + d + stream)
