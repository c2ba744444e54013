"""Glyphs made of strokes, and how the rest of Windows-1252 is put together from a font's ASCII characters.

Units are the font's: the baseline is y = 0, capitals are 21 high, and a glyph starts at x = 0.
"""
import math
import unicodedata
from dataclasses import dataclass

CAP_HEIGHT = 21


@dataclass
class Glyph:
    paths: list  # each a list of (x, y), drawn without lifting the pen
    advance: float = 0

    def mapped(self, place):
        return Glyph([[place(x, y) for x, y in path] for path in self.paths], self.advance)

    def moved(self, dx, dy=0):
        return self.mapped(lambda x, y: (x + dx, y + dy))

    def slanted(self, slope):
        return self.mapped(lambda x, y: (x + slope * (y - CAP_HEIGHT / 2), y))

    def scaled(self, across, up=None):
        return Glyph(self.mapped(lambda x, y: (x * across, y * (up or across))).paths, self.advance * across)

    def upside_down(self, height):
        return self.mapped(lambda x, y: (self.advance - x, height - y))

    def over(self, other):
        """Both in the place of this one."""
        return Glyph(self.paths + other.paths, self.advance)

    def marked(self, mark, y):
        """With a mark that was drawn around the origin, in the middle of the ink and at a height."""
        return self.over(mark.moved(self.middle, y))

    def then(self, other, overlap=0):
        start = self.advance - overlap
        return Glyph(self.paths + other.moved(start).paths, start + other.advance)

    def centred(self):
        return self.moved(-self.middle, -(self.bottom + self.top) / 2)

    def values(self, axis):
        return [point[axis] for path in self.paths for point in path]

    left = property(lambda self: min(self.values(0)))
    right = property(lambda self: max(self.values(0)))
    bottom = property(lambda self: min(self.values(1)))
    top = property(lambda self: max(self.values(1)))
    middle = property(lambda self: (self.left + self.right) / 2)


def strokes(text, advance=0):
    """A glyph from "x,y x,y; x,y x,y", where a semicolon lifts the pen."""
    return Glyph([[tuple(map(float, point.split(","))) for point in path.split()] for path in text.split(";")], advance)


def ring(radius, corners=12):
    angles = (2 * math.pi * i / corners for i in range(corners + 1))
    return Glyph([[(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]])


def alone(mark, y, advance):
    return Glyph([], advance).over(mark.moved(advance / 2, y))


def bar(length):
    return Glyph([[(-length / 2, 0), (length / 2, 0)]])


DOT = ring(0.75, corners=4)
GRAVE, ACUTE, CIRCUMFLEX, TILDE, DIAERESIS, RING, CARON, CEDILLA = "\u0300\u0301\u0302\u0303\u0308\u030a\u030c\u0327"
ACCENTS = {
    GRAVE: strokes("-2,4 2,0"),
    ACUTE: strokes("2,4 -2,0"),
    CIRCUMFLEX: strokes("-4,0 0,4 4,0"),
    TILDE: strokes("-5,0.5 -3.5,2.5 -2,3 2,1 3.5,1.5 5,3.5"),
    DIAERESIS: DOT.moved(-3, 1.5).over(DOT.moved(3, 1.5)),
    RING: ring(2.25).moved(0, 1.75),
    CARON: strokes("-4,4 0,0 4,4"),
    CEDILLA: strokes("0,0 -1,-2.5 1.5,-3 2.5,-4.5 1.5,-6 -2,-6.5"),
}


def accented(font, letter, accent):
    glyph = font[letter]
    if accent == CEDILLA:
        return glyph.marked(ACCENTS[accent], 0)
    if letter == "i":
        stem = [path for path in glyph.paths if min(y for _, y in path) < font["x"].top]
        glyph = Glyph(stem, glyph.advance)
    return glyph.marked(ACCENTS[accent], glyph.top + 2.5)


def slashed(glyph):
    return glyph.over(Glyph([[(glyph.left, glyph.bottom - 1), (glyph.right, glyph.top + 1)]]))


def joined(first, second):
    """A ligature: two narrowed letters whose ink meets."""
    first, second = first.scaled(0.85, 1), second.scaled(0.85, 1)
    return first.then(second, overlap=first.advance - first.right + second.left)


def signs(font):
    """The characters that are not a letter with an accent."""

    def small(char):
        return font[char].scaled(0.55)

    def raised(char):
        return small(char).moved(0, CAP_HEIGHT - small(char).top)

    def fraction(above, below):
        return raised(above).then(strokes("0,0 12,21", 12), 4).then(small(below), 4)

    def circled(char):
        return alone(ring(10.5, 24).over(small(char).centred()), 10.5, 27)

    comma, minus, x_height = font[","], font["-"], font["x"].top
    closing = comma.moved(0, CAP_HEIGHT - comma.top)
    opening = comma.upside_down(CAP_HEIGHT + comma.bottom)
    left, right = strokes("8,12 3,7 8,2", 11), strokes("3,12 8,7 3,2", 11)
    u_stem = min(x for path in font["u"].paths for x, y in path if y < x_height / 2)
    return {
        "^": strokes("3,13 8,21 13,13", 16),  # most of the fonts have an arrow here
        "°": alone(ring(3.5, 16), 17.5, 14),
        "±": strokes("12,19 12,5; 4,12 20,12; 4,1 20,1", 24),
        "×": strokes("4,3 16,15; 4,15 16,3", 20),
        "÷": minus.marked(DOT, minus.top + 6).marked(DOT, minus.bottom - 6),
        "¬": strokes("4,11 20,11 20,5", 24),
        "µ": font["u"].over(Glyph([[(u_stem, x_height / 2), (u_stem, -7)]])),
        "‰": font["%"].then(alone(ring(3.5), 3.5, 10), 2),
        "¹": raised("1"), "²": raised("2"), "³": raised("3"),
        "ª": raised("a").marked(bar(8), 10), "º": raised("o").marked(bar(8), 10),
        "¼": fraction("1", "4"), "½": fraction("1", "2"), "¾": fraction("3", "4"),
        "Ø": slashed(font["O"]), "ø": slashed(font["o"]),
        "Æ": strokes("1,0 13,21 26,21; 15,21 15,0 26,0; 15,11 23,11; 5,7 15,7", 29),
        "æ": joined(font["a"], font["e"]), "Œ": joined(font["O"], font["E"]), "œ": joined(font["o"], font["e"]),
        "Ð": font["D"].over(bar(9).moved(font["D"].left + 2, 10.5)),
        "ð": font["o"].over(strokes("0,0 -1,6 -4,11 -8,14; -8,10 -1,13").moved(font["o"].right, x_height / 2)),
        "Þ": strokes("4,21 4,0; 4,16 13,16 16,15 18,12 18,9 16,6 13,5 4,5", 21),
        "þ": font["p"].over(font["b"].moved(font["p"].right - font["b"].right)),
        "ß": strokes("4,0 4,16 5,19 7,20.5 10,21 13,20 14.5,17 13,13.5 9,12 13,11 16,8.5 16.5,5 15,1.5 12,0 8,0.5", 20),
        "ƒ": strokes("14,20 12,21 10,20 9,17 7,-3 6,-6 4,-7 2,-6; 4,13 13,13", 16),
        "€": font["C"].over(bar(13).moved(7.5, 8.5)).over(bar(13).moved(7.5, 12.5)),
        "£": strokes("16,18 14,20.5 11,21 8,20 7,17 7.5,6 6.5,2 4,0 17,0; 3,11 13,11", 20),
        "¥": font["Y"].marked(bar(12), 5).marked(bar(12), 9),
        "¢": font["c"].marked(strokes("0.5,-11 0.5,11"), x_height / 2),
        "¤": alone(ring(5, 16).over(strokes("-6,-6 -3.5,-3.5; 6,6 3.5,3.5; -6,6 -3.5,3.5; 6,-6 3.5,-3.5")), 10, 20),
        "©": circled("C"), "®": circled("R"), "™": raised("T").then(raised("M")),
        "§": font["S"].scaled(0.7).moved(0, 6.5).over(font["S"].scaled(0.7).moved(0, -2)),
        "¶": strokes("11,-4 11,21; 15,-4 15,21; 18,21 8,21 5,20 3,17 3,15 5,12 8,11 11,11", 21),
        "†": strokes("8,21 8,-4; 3,15 13,15", 16), "‡": strokes("8,21 8,-4; 3,15 13,15; 3,2 13,2", 16),
        "¦": strokes("4,25 4,12; 4,6 4,-7", 8),
        "¡": font["!"].upside_down(14), "¿": font["?"].upside_down(14),
        "‘": opening, "’": closing, "‚": comma,
        "“": opening.then(opening, 4), "”": closing.then(closing, 4), "„": comma.then(comma, 4),
        "‹": left, "›": right, "«": left.then(left, 5), "»": right.then(right, 5),
        "…": font["."].then(font["."]).then(font["."]),
        "·": alone(DOT, 9, 10), "•": alone(ring(2.5).over(ring(1.5)).over(DOT), 9, 14),
        "–": alone(bar(18), 9, 22), "—": alone(bar(30), 9, 32), "¯": alone(bar(12), 23, 16),
        "´": alone(ACCENTS[ACUTE], 17, 12), "¨": alone(ACCENTS[DIAERESIS], 17, 14),
        "¸": alone(ACCENTS[CEDILLA], 0, 12),
        "ˆ": alone(ACCENTS[CIRCUMFLEX], 17, 14), "˜": alone(ACCENTS[TILDE], 17, 16),
        "\N{NO-BREAK SPACE}": font[" "], "\N{SOFT HYPHEN}": minus,
    }


def composed(ascii_glyphs, slope):
    """Codes 128 to 255 and the caret, by character. They are built upright, then given the font's slope."""
    font = {char: glyph.slanted(-slope) for char, glyph in ascii_glyphs.items()}
    made = signs(font)
    for char in bytes(range(128, 256)).decode("cp1252", "ignore"):
        if char not in made:
            made[char] = accented(font, *unicodedata.normalize("NFD", char))
    return {char: glyph.slanted(slope) for char, glyph in made.items()}
