#!/usr/bin/env python3
"""Writes the R11 DWG samples that are made from r11-entities-2d.dwg by changing its entities in place.

    tests/fileio/dwg/files/r11_samples.py

An R11 file keeps its entities one after another, each as its kind, a flag byte, its length, its layer and a word of
options that says which of its optional fields follow, and ends each with a CRC. The header and a closing copy of it
give the file offsets of the sections and tables, which a field made longer moves.
"""
import math
import pathlib
import struct

FOLDER = pathlib.Path(__file__).resolve().parent

# The kinds of entity, as the file numbers them.
LINE, CIRCLE, TEXT, END_OF_BLOCK, END_OF_SEQUENCE, POLYLINE, VERTEX, DIMENSION = 1, 3, 7, 13, 17, 19, 20, 23
# The flag of an entity that gives its colour, which is by layer otherwise.
COLOUR_GIVEN = 1
# The mark of an offset in the blocks section.
BLOCK_OFFSET = 0x40000000


def crc16(data, seed=0xC0C1):
    crc = seed
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


class R11File:
    # Where the header keeps the offsets of the entities' end, the blocks, the extras and the tables.
    HEADER_OFFSETS = (0x18, 0x1C, 0x24, 0x32, 0x3C, 0x46, 0x50, 0x5A, 0x3F5, 0x506, 0x518, 0x528, 0x6A5)

    def __init__(self, path):
        self.bytes = bytearray(path.read_bytes())

    def word(self, at):
        return struct.unpack_from('<H', self.bytes, at)[0]

    def long(self, at):
        return struct.unpack_from('<I', self.bytes, at)[0]

    def entities(self, kind):
        """The offsets of the entities of a kind in the entities section, in their order."""
        at, end = self.long(0x14), self.long(0x18)
        found = []
        while at < end:
            if self.bytes[at] == kind:
                found.append(at)
            at += self.word(at + 2)
        return found

    def set_options(self, entity, bits):
        struct.pack_into('<H', self.bytes, entity + 6, self.word(entity + 6) | bits)

    def insert(self, entity, at, data):
        """Puts data at 'at' within the entity, moving every section and table that follows."""
        self.move(at, data)
        struct.pack_into('<H', self.bytes, entity + 2, self.word(entity + 2) + len(data))
        self.seal(entity)

    def append(self, kind, flag, options, fields):
        """Adds an entity on layer 0 at the end of the entities section; its offset."""
        at = self.long(0x18)
        self.move(at, struct.pack('<BBHHH', kind, flag, 8 + len(fields) + 2, 0, options) + fields + bytes(2))
        self.seal(at)
        return at

    def move(self, at, data):
        """Puts data at 'at', moving every section and table that follows."""
        # The closing copy of the header: the sections, then the tables, then where the copy itself begins.
        copy = self.long(0x24) + 0x28
        places = list(self.HEADER_OFFSETS) + [copy, copy + 4, copy + 8]
        places += [copy + 0x1E + 10 * table for table in range(10)] + [copy + 0x7C]
        for place in places:
            if self.long(place) >= at:
                struct.pack_into('<I', self.bytes, place, self.long(place) + len(data))
        # An end of sequence names the entity that it ends by its offset.
        for end in self.entities(17):
            owner = end + self.word(end + 2) - 6
            if self.long(owner) >= at:
                struct.pack_into('<I', self.bytes, owner, self.long(owner) + len(data))
                self.seal(end)
        self.bytes[at:at] = data

    def seal(self, entity):
        length = self.word(entity + 2)
        struct.pack_into('<H', self.bytes, entity + length - 2, crc16(self.bytes[entity:entity + length - 2]))

    def write(self, name):
        (FOLDER / name).write_bytes(self.bytes)


def angles():
    """The text turned by 30 degrees and slanted by 15, the dimension made a rotated one whose line turns by 30 degrees
    and whose text by 45, and the standard text style slanted by 10 degrees."""
    dwg = R11File(FOLDER / 'r11-entities-2d.dwg')
    text = dwg.entities(TEXT)[0]
    dwg.set_options(text, 1 | 4)  # the turn and the slant, which follow the text's value in that order
    value = text + 8 + 8 + 16 + 8  # the header, the elevation, the insertion point and the height
    dwg.insert(text, value + 2 + dwg.word(value), struct.pack('<dd', math.radians(30), math.radians(15)))

    dimension = dwg.entities(DIMENSION)[0]
    kind = dimension + 8 + 2 + 24 + 16  # the header, the block, the definition point and the text's middle
    dwg.bytes[kind] = 0  # rotated, where the sample's is aligned
    dwg.set_options(dimension, 1 << 8 | 1 << 10)  # the turns of the line and of the text, which end the entity
    dwg.insert(dimension, dimension + dwg.word(dimension + 2) - 2,
               struct.pack('<dd', math.radians(30), math.radians(45)))

    style = dwg.long(0x46)  # the first entry of the text styles: the flags, the name, the height and the width
    struct.pack_into('<d', dwg.bytes, style + 1 + 32 + 2 + 8 + 8, math.radians(10))
    entry = dwg.word(0x40)
    struct.pack_into('<H', dwg.bytes, style + entry - 2, crc16(dwg.bytes[style:style + entry - 2]))
    dwg.write('r11-angles.dwg')


def mesh():
    """A polygon mesh of two by two vertices added after the polyline, on the plane of the drawing."""
    dwg = R11File(FOLDER / 'r11-entities-2d.dwg')
    # The flags, saying a polygon mesh, and the counts of vertices in each direction.
    mesh = dwg.append(POLYLINE, 0, 1 | 16 | 32, struct.pack('<BHH', 16, 2, 2))
    for x, y in ((10, 0), (10, 2), (12, 0), (12, 2)):
        dwg.append(VERTEX, 0, 8, struct.pack('<ddB', x, y, 64))  # the point, and the flags of a mesh's vertex
    dwg.append(END_OF_SEQUENCE, 0, 0, struct.pack('<I', mesh))
    dwg.write('r11-mesh.dwg')


def block_polyline():
    """The polyline of model space copied into the first block, after its line, and the block's entries moved."""
    dwg = R11File(FOLDER / 'r11-entities-2d.dwg')
    polyline = dwg.entities(POLYLINE)[0]
    end = dwg.entities(END_OF_SEQUENCE)[-1]
    copy = dwg.bytes[polyline:end + dwg.word(end + 2)]
    blocks = dwg.long(0x1C)
    first_end = blocks
    while dwg.bytes[first_end] != END_OF_BLOCK:
        first_end += dwg.word(first_end + 2)
    # A block's entities name each other by their offsets in the blocks section, marked as such.
    sequence_end = end - polyline
    struct.pack_into('<I', copy, sequence_end + dwg.word(end + 2) - 6, (first_end - blocks) | BLOCK_OFFSET)
    dwg.move(first_end, bytes(copy))
    dwg.seal(first_end + sequence_end)
    struct.pack_into('<I', dwg.bytes, 0x20, dwg.long(0x20) + len(copy))  # the size of the blocks section
    # The entries of the blocks, each its flags, name and use, then the offset of its BLOCK in the section.
    table, entry = dwg.long(0x32), dwg.word(0x2C)
    for block in range(dwg.word(0x2E)):
        place = table + block * entry + 1 + 32 + 2
        if dwg.long(place) & ~BLOCK_OFFSET > first_end - blocks:
            struct.pack_into('<I', dwg.bytes, place, dwg.long(place) + len(copy))
            struct.pack_into('<H', dwg.bytes, table + (block + 1) * entry - 2,
                             crc16(dwg.bytes[table + block * entry:table + (block + 1) * entry - 2]))
    dwg.write('r11-block-polyline.dwg')


def colours():
    """The 3D line given colour 1 and the circle colour 0, by block, where the file leaves every entity by layer, and
    layer 0 given colour 5."""
    dwg = R11File(FOLDER / 'r11-entities-2d.dwg')
    for kind, colour in ((LINE, 1), (CIRCLE, 0)):
        entity = dwg.entities(kind)[0]
        dwg.bytes[entity + 1] |= COLOUR_GIVEN
        dwg.insert(entity, entity + 8, bytes([colour]))  # after the header
    # Layer 0, the first of the layers: its flags, name and use, then its colour, which is 7 in the sample.
    layer, entry = dwg.long(0x3C), dwg.word(0x36)
    struct.pack_into('<H', dwg.bytes, layer + 1 + 32 + 2, 5)
    struct.pack_into('<H', dwg.bytes, layer + entry - 2, crc16(dwg.bytes[layer:layer + entry - 2]))
    dwg.write('r11-colours.dwg')


if __name__ == '__main__':
    angles()
    mesh()
    block_polyline()
    colours()
