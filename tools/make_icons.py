#!/usr/bin/env python3
"""Writes the toolbar icons into data/icons/, one SVG each.

Every icon is drawn on a 24x24 grid with a 2-pixel margin, in one stroke weight, with one grey for what is there and
one accent colour for what the command adds or changes. The grey is the middle of the way between a light and a dark
window, so that each icon reads on both. Run it again after changing a drawing below:

    tools/make_icons.py data/icons
"""

import math
import os
import sys

INK = "#7b8794"     # what is there
ACCENT = "#2f8fe0"  # what the command makes or changes
WARN = "#e0533a"    # what it takes away
STROKE = 2


def line(x1, y1, x2, y2, c=INK):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{c}"/>'


def poly(points, c=INK, closed=False, fill="none"):
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    tag = "polygon" if closed else "polyline"
    return f'<{tag} points="{pts}" stroke="{c}" fill="{fill}"/>'


def rect(x, y, w, h, c=INK, fill="none"):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" stroke="{c}" fill="{fill}"/>'


def circle(cx, cy, r, c=INK, fill="none"):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" stroke="{c}" fill="{fill}"/>'


def dot(cx, cy, c=ACCENT, r=1.6):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}" stroke="none"/>'


def ellipse(cx, cy, rx, ry, c=INK):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" stroke="{c}" fill="none"/>'


def arc(cx, cy, r, a0, a1, c=INK):
    """Counter-clockwise on the screen from a0 to a1, in degrees, y up."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy - r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy - r * math.sin(math.radians(a1))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f'<path d="M{x0:.2f},{y0:.2f} A{r},{r} 0 {large} 0 {x1:.2f},{y1:.2f}" stroke="{c}" fill="none"/>'


def path(d, c=INK, fill="none"):
    return f'<path d="{d}" stroke="{c}" fill="{fill}"/>'


def text(x, y, s, c=INK, size=9):
    return (f'<text x="{x}" y="{y}" font-family="sans-serif" font-weight="bold" font-size="{size}" '
            f'fill="{c}" stroke="none" text-anchor="middle">{s}</text>')


def arrow(x1, y1, x2, y2, c=ACCENT, head=3.5):
    a = math.atan2(y2 - y1, x2 - x1)
    left = (x2 - head * math.cos(a - 0.5), y2 - head * math.sin(a - 0.5))
    right = (x2 - head * math.cos(a + 0.5), y2 - head * math.sin(a + 0.5))
    return line(x1, y1, x2, y2, c) + poly([left, (x2, y2), right], c)


def ngon(n, cx=12, cy=12, r=9, c=INK, rot=90):
    return poly([(cx + r * math.cos(math.radians(rot + 360 * i / n)),
                  cy - r * math.sin(math.radians(rot + 360 * i / n))) for i in range(n)], c, closed=True)


# Small signs in the lower right corner.
def plus(c=ACCENT, x=18, y=18):
    return line(x - 3.5, y, x + 3.5, y, c) + line(x, y - 3.5, x, y + 3.5, c)


def minus(c=WARN, x=18, y=18):
    return line(x - 3.5, y, x + 3.5, y, c)


def cross(c=WARN, x=18, y=18, s=3.5):
    return line(x - s, y - s, x + s, y + s, c) + line(x - s, y + s, x + s, y - s, c)


# Building parts, seen from above.
def wall(y=12, x0=2, x1=22, gap=None, c=INK):
    if gap is None:
        return line(x0, y - 3, x1, y - 3, c) + line(x0, y + 3, x1, y + 3, c)
    g0, g1 = gap
    return (line(x0, y - 3, g0, y - 3, c) + line(g1, y - 3, x1, y - 3, c) + line(x0, y + 3, g0, y + 3, c)
            + line(g1, y + 3, x1, y + 3, c) + line(g0, y - 3, g0, y + 3, c) + line(g1, y - 3, g1, y + 3, c))


def door_swing(x0=7, x1=17, y=15, c=ACCENT):
    r = x1 - x0
    return line(x0, y, x0, y - r, c) + arc(x0, y, r, 0, 90, c)


def window_sash(x0=7, x1=17, y=15, c=ACCENT):
    return line(x0, y - 1, x1, y - 1, c) + line(x0, y + 1, x1, y + 1, c)


def cube(c=INK, x=4, y=7, s=11, d=5):
    return (rect(x, y + d - d, s, s, c) + poly([(x, y), (x + d, y - d + 2), (x + s + d, y - d + 2), (x + s, y)], c)
            + poly([(x + s, y), (x + s + d, y - d + 2), (x + s + d, y + s - d + 2), (x + s, y + s)], c))


def page(c=INK):
    return poly([(5, 2), (14, 2), (19, 7), (19, 22), (5, 22)], c, closed=True) + poly([(14, 2), (14, 7), (19, 7)], c)


def magnifier(c=INK, cx=10, cy=10, r=6):
    return circle(cx, cy, r, c) + line(cx + r * 0.7, cy + r * 0.7, 21, 21, c)


def eye(c=INK):
    return path("M2,12 Q12,3 22,12 Q12,21 2,12 Z", c) + circle(12, 12, 3, ACCENT)


def sheet_stack(c=INK):
    return rect(3, 6, 12, 14, c) + poly([(7, 6), (7, 3), (20, 3), (20, 17), (15, 17)], c)


def layers_glyph(c=INK):
    return (poly([(2, 9), (12, 4), (22, 9), (12, 14)], c, closed=True)
            + poly([(2, 13), (12, 18), (22, 13)], c) + poly([(2, 17), (12, 22), (22, 17)], ACCENT))


def gear(c=INK, cx=12, cy=12):
    pts = []
    for i in range(16):
        r = 9 if i % 2 == 0 else 6.5
        a = math.radians(360 * i / 16)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, c, closed=True) + circle(cx, cy, 2.5, ACCENT)


def sphere(c=INK):
    return circle(12, 12, 9, c) + ellipse(12, 12, 9, 3.5, ACCENT)


def cylinder_v(c=INK):
    return ellipse(12, 5, 7, 2.5, c) + line(5, 5, 5, 19, c) + line(19, 5, 19, 19, c) + arc(12, 19, 7, 180, 360, c)


def cylinder_h(c=INK):
    return ellipse(5, 12, 2.5, 7, c) + line(5, 5, 19, 5, c) + line(5, 19, 19, 19, c) + arc(19, 12, 7, -90, 90, c)


def sun(c=ACCENT):
    out = circle(12, 12, 4, c)
    for i in range(8):
        a = math.radians(45 * i)
        out += line(12 + 6.5 * math.cos(a), 12 + 6.5 * math.sin(a), 12 + 9.5 * math.cos(a), 12 + 9.5 * math.sin(a), c)
    return out


def rotate_badge(c=ACCENT):
    return arc(12, 12, 8, 30, 300, c) + poly([(19.5, 5.5), (18.9, 8.0), (16.2, 7.6)], c)


def undo_arrow(c=ACCENT, mirror=False):
    d = "M8,9 H15 A5,5 0 0 1 15,19 H9"
    g = path(d, c) + poly([(11, 5), (7, 9), (11, 13)], c)
    return f'<g transform="translate(24,0) scale(-1,1)">{g}</g>' if mirror else g


def disk(c=INK):
    return (poly([(3, 3), (18, 3), (21, 6), (21, 21), (3, 21)], c, closed=True) + rect(7, 3, 9, 6, c)
            + rect(6, 13, 12, 8, ACCENT))


def folder(c=INK):
    return poly([(2, 6), (9, 6), (11, 8), (22, 8), (22, 20), (2, 20)], c, closed=True) + line(2, 11, 22, 11, c)


def printer(c=INK):
    return rect(3, 9, 18, 9, c) + rect(7, 3, 10, 6, c) + rect(7, 15, 10, 7, ACCENT)


def scissors(c=INK):
    return circle(7, 18, 3, c) + circle(17, 18, 3, c) + line(9, 16, 17, 3, ACCENT) + line(15, 16, 7, 3, ACCENT)


def clipboard(c=INK):
    return rect(4, 4, 16, 18, c) + rect(8, 2, 8, 4, c, fill="none")


def chain(c=ACCENT):
    return (f'<g transform="rotate(-45 12 12)">{rect(2, 9, 11, 6, c)}{rect(11, 9, 11, 6, c)}</g>')


def picture(c=INK):
    return rect(2, 4, 20, 16, c) + poly([(4, 18), (10, 11), (14, 15), (17, 12), (20, 18)], ACCENT) + dot(16, 8, ACCENT)


def two_lines_corner(c=INK):
    return line(3, 20, 14, 20, c) + line(14, 20, 14, 6, c)


def wall_corner(c=INK):
    return poly([(3, 21), (3, 3), (21, 3)], c) + poly([(8, 21), (8, 8), (21, 8)], c)


def arrowed_line(c=INK):
    return line(4, 20, 20, 4, c) + poly([(13, 4), (20, 4), (20, 11)], c)


def view_box(c=INK):
    return rect(2, 4, 20, 16, c) + line(2, 8, 22, 8, c)


def walk(dx, dy, c=ACCENT):
    return arrow(12 - 7 * dx, 12 - 7 * dy, 12 + 7 * dx, 12 + 7 * dy, c)


def projection(kind):
    if kind == "plan":
        return rect(4, 4, 16, 16) + rect(8, 8, 8, 8, ACCENT)
    if kind == "parallel":
        return cube() + line(2, 22, 8, 22, ACCENT)
    if kind == "oblique":
        return rect(3, 9, 12, 12) + poly([(3, 9), (9, 3), (21, 3), (15, 9)]) + poly([(15, 21), (21, 15), (21, 3)],
                                                                                 ACCENT)
    if kind == "perspective":
        return poly([(3, 6), (21, 9), (21, 15), (3, 18)], closed=True) + line(12, 7.5, 12, 16.5, ACCENT)
    if kind == "isometric":
        return (poly([(12, 3), (21, 8), (21, 17), (12, 22), (3, 17), (3, 8)], closed=True)
                + poly([(3, 8), (12, 13), (21, 8)]) + line(12, 13, 12, 22, ACCENT))
    elevations = {"frontelev": (12, 21), "rearelev": (12, 3), "leftelev": (3, 12), "rightelev": (21, 12)}
    x, y = elevations[kind]
    return rect(7, 7, 10, 10) + arrow(12 + (x - 12) * 1.0, 12 + (y - 12) * 1.0, 12 + (x - 12) * 0.45,
                                      12 + (y - 12) * 0.45)


def polygon_icon(n):
    return ngon(n, c=ACCENT) + dot(12, 12, INK, 1.2)


def text_a(c=INK):
    return text(12, 19, "A", c, 17)


ICONS = {
    "_default": rect(4, 4, 16, 16) + dot(12, 12),
    "dummy": rect(4, 4, 16, 16, ACCENT, fill=ACCENT),
    "hint": circle(12, 12, 9, ACCENT) + line(12, 11, 12, 17, ACCENT) + dot(12, 7.5),
    # The browse buttons of the dialogs.
    "browse": folder() + dot(8, 15.5) + dot(12, 15.5) + dot(16, 15.5),

    # The "Draw" and "Edit" toolbar files.
    "dtb_1linetrim": line(3, 20, 21, 20) + line(14, 3, 14, 22) + line(14, 3, 14, 12, WARN) + cross(x=19, y=8),
    "dtb_2drectpolygon": rect(4, 6, 16, 12, ACCENT) + dot(4, 6, INK) + dot(20, 18, INK),
    "dtb_2linetrim": line(3, 12, 12, 12) + line(12, 12, 12, 21) + line(12, 12, 21, 12, WARN) + line(12, 3, 12, 12, WARN),
    "dtb_2linewalls": line(2, 8, 22, 8) + line(2, 16, 22, 16, ACCENT),
    "dtb_2pointarc": arc(12, 18, 9, 0, 180, ACCENT) + dot(3, 18, INK) + dot(21, 18, INK),
    "dtb_30degree": line(3, 20, 21, 20) + line(3, 20, 20, 10.2, ACCENT) + arc(3, 20, 8, 0, 30),
    "dtb_3d_block": cube(ACCENT),
    "dtb_3d_change": cube() + circle(18, 18, 3.5, ACCENT),
    "dtb_3d_cone": ellipse(12, 19, 8, 2.5) + line(4, 19, 12, 3, ACCENT) + line(20, 19, 12, 3, ACCENT),
    "dtb_3d_cone_truncated": ellipse(12, 19, 8, 2.5) + ellipse(12, 6, 4, 1.5, ACCENT) + line(4, 19, 8, 6)
                             + line(20, 19, 16, 6),
    "dtb_3d_copy2": cube(x=3, y=10, s=8, d=4) + cube(ACCENT, x=10, y=6, s=8, d=4),
    "dtb_3d_cylinder_horizontal": cylinder_h(ACCENT),
    "dtb_3d_cylinder_vertical": cylinder_v(ACCENT),
    "dtb_3d_dropmesh": path("M2,10 L8,7 L14,10 L22,6") + path("M2,17 L8,14 L14,17 L22,13", ACCENT)
                       + arrow(12, 3, 12, 12),
    "dtb_3d_enlarge": cube(x=3, y=12, s=6, d=3) + cube(ACCENT, x=8, y=7, s=10, d=4),
    "dtb_3d_erase": cube() + cross(),
    "dtb_3d_meshsurf": path("M3,8 Q12,3 21,8 M3,14 Q12,9 21,14 M3,20 Q12,15 21,20", ACCENT) + line(3, 8, 3, 20)
                       + line(12, 5.5, 12, 17.5) + line(21, 8, 21, 20),
    "dtb_3d_mirror": cube(x=2, y=9, s=7, d=3) + line(12, 2, 12, 22, ACCENT) + cube(ACCENT, x=14, y=9, s=7, d=3),
    "dtb_3d_move": cube(x=2, y=10, s=8, d=4) + arrow(11, 14, 21, 4),
    "dtb_3d_polygon": poly([(3, 16), (9, 5), (20, 8), (21, 19), (8, 21)], ACCENT, closed=True) + line(3, 16, 3, 20),
    "dtb_3d_revsurf": ellipse(12, 5, 7, 2) + ellipse(12, 19, 7, 2) + path("M5,5 Q10,12 5,19 M19,5 Q14,12 19,19",
                                                                           ACCENT),
    "dtb_3d_rotate": cube(x=4, y=9, s=9, d=4) + rotate_badge(),
    "dtb_3d_ruledsurf": path("M3,5 Q12,1 21,5") + path("M3,19 Q12,23 21,19") + line(3, 5, 3, 19, ACCENT)
                        + line(9, 3.5, 9, 20.5, ACCENT) + line(15, 3.5, 15, 20.5, ACCENT) + line(21, 5, 21, 19, ACCENT),
    "dtb_3d_slab": poly([(2, 13), (8, 8), (22, 8), (16, 13)], ACCENT, closed=True) + rect(2, 13, 14, 5)
                   + line(16, 18, 22, 13) + line(22, 8, 22, 13),
    "dtb_3d_sphere": sphere(),
    "dtb_3d_tinsurf": poly([(3, 18), (9, 5), (15, 16), (21, 6)]) + poly([(3, 18), (15, 16), (21, 20), (21, 6)])
                      + line(9, 5, 21, 6, ACCENT),
    "dtb_3d_torus": ellipse(12, 12, 10, 6, ACCENT) + ellipse(12, 11, 4, 1.8),
    "dtb_3linewalls": line(2, 6, 22, 6) + line(2, 12, 22, 12, ACCENT) + line(2, 18, 22, 18),
    "dtb_45degree": line(3, 20, 21, 20) + line(3, 20, 18, 5, ACCENT) + arc(3, 20, 8, 0, 45),
    "dtb_4linewalls": line(2, 4, 22, 4) + line(2, 9.5, 22, 9.5, ACCENT) + line(2, 14.5, 22, 14.5, ACCENT)
                      + line(2, 20, 22, 20),
    "dtb_90degree": line(3, 20, 21, 20) + line(6, 20, 6, 3, ACCENT) + poly([(6, 15), (11, 15), (11, 20)]),
    "dtb_addvertex": poly([(3, 19), (12, 6), (21, 19)]) + dot(12, 6, ACCENT, 2.2) + plus(x=18, y=6),
    "dtb_addvoid":
                   rect(2, 3, 20, 18) + circle(10, 12, 4, ACCENT) + plus(x=18, y=17),
    "dtb_arcedge": poly([(3, 20), (3, 12)]) + arc(12, 12, 9, 0, 180, ACCENT) + line(21, 12, 21, 20) + line(3, 20, 21, 20),
    "dtb_architect": poly([(3, 12), (12, 4), (21, 12)]) + rect(6, 12, 12, 9) + rect(10, 15, 4, 6, ACCENT),
    "dtb_bifolddoor": wall(8, gap=(5, 19)) + poly([(5, 11), (8.5, 19), (12, 11)], ACCENT) +
                      poly([(12, 11), (15.5, 19), (19, 11)], ACCENT),
    "dtb_calculate": rect(5, 2, 14, 20) + rect(8, 5, 8, 4, ACCENT) + dot(9, 13, INK, 1.2) + dot(15, 13, INK, 1.2)
                     + dot(9, 18, INK, 1.2) + dot(15, 18, INK, 1.2),
    "dtb_chamfer": poly([(3, 21), (3, 11)]) + line(3, 11, 13, 3, ACCENT)
        + line(13, 3, 21, 3),
    "dtb_change": rect(3, 6, 12, 12) + circle(16, 12, 5, ACCENT),
    "dtb_changematchall": rect(2, 4, 8, 8) + rect(14, 4, 8, 8, ACCENT) + rect(2, 14, 8, 8, ACCENT)
                          + rect(14, 14, 8, 8, ACCENT),
    "dtb_cleanup": path("M4,20 L12,4 M12,4 L20,20") + line(6, 16, 18, 16, ACCENT) + cross(x=18, y=6, s=2.5),
    "dtb_context": rect(2, 5, 20, 14) + line(6, 10, 18, 10, ACCENT) + line(6, 14, 14, 14, ACCENT),
    "dtb_contour": path("M3,18 Q6,8 12,10 Q18,12 21,4") + path("M3,22 Q8,14 13,15 Q19,16 21,10", ACCENT),
    "dtb_convertvoid": rect(2, 3, 20, 18) + circle(10, 12, 4, ACCENT) + arrow(15, 12, 21, 12, INK, 2.5),
    "dtb_copy": rect(3, 3, 11, 11) + rect(10, 10, 11, 11, ACCENT),
    "dtb_copyarray": circle(12, 12, 8) + rect(10, 2, 4, 4, ACCENT) + rect(18, 10, 4, 4, ACCENT)
                     + rect(10, 18, 4, 4, ACCENT) + rect(2, 10, 4, 4, ACCENT),
    "dtb_copyrectarray": "".join(rect(3 + 7 * i, 3 + 7 * j, 4, 4, ACCENT if i + j else INK)
                                 for i in range(3) for j in range(3)),
    "dtb_curves": path("M3,19 C6,3 12,3 12,12 S18,21 21,5", ACCENT),
    "dtb_cutwall": wall(gap=(9, 15)) + line(12, 3, 12, 21, ACCENT),
    "dtb_deleteedge": poly([(3, 19), (3, 5), (21, 5)]) + line(21, 5, 21, 19, WARN) + line(3, 19, 21, 19),
    "dtb_deletevertex": poly([(3, 19), (12, 6), (21, 19)]) + cross(x=12, y=6, s=3),
    "dtb_deletevoid": rect(2, 3, 20, 18) + circle(10, 12, 4) + cross(x=18, y=17, s=2.5),
    "dtb_dimension": line(3, 14, 21, 14, ACCENT) + line(3, 9, 3, 19) + line(21, 9, 21, 19)
                     + poly([(7, 11), (3, 14), (7, 17)], ACCENT) + poly([(17, 11), (21, 14), (17, 17)], ACCENT),
    "dtb_doorbycenter": wall(18, gap=(6, 18)) + door_swing(6, 18, 15) + dot(12, 18, INK),
    "dtb_doorbyside": wall(18, gap=(6, 18)) + door_swing(6, 18, 15) + dot(6, 18, INK),
    "dtb_doorswing": wall(18, gap=(6, 18)) + door_swing(6, 18, 15) + arrow(20, 9, 14, 4, INK, 2.5),
    "dtb_doubledoor": wall(18, gap=(3, 21)) + line(3, 15, 3, 6, ACCENT) + arc(3, 15, 9, 0, 90, ACCENT)
                      + line(21, 15, 21, 6, ACCENT) + arc(21, 15, 9, 90, 180, ACCENT),
    "dtb_dragedge": poly([(3, 19), (3, 9), (17, 9), (17, 19)]) + line(3, 4, 17, 4, ACCENT) + arrow(20, 9, 20, 3),
    "dtb_drawlines": line(3, 20, 21, 4, ACCENT) + dot(3, 20, INK) + dot(21, 4, INK),
    "dtb_drawwalls": wall(12, c=ACCENT),
    "dtb_dynamicmovevertex": poly([(3, 19), (10, 8), (21, 19)]) + poly([(10, 8), (15, 4)], ACCENT)
                             + poly([(3, 19), (15, 4), (21, 19)], ACCENT) + dot(15, 4),
    "dtb_editarc": arc(12, 16, 9, 0, 180) + dot(12, 7, ACCENT, 2.2) + arrow(12, 7, 12, 2, ACCENT, 2.5),
    "dtb_editpline": poly([(3, 20), (8, 8), (15, 16), (21, 4)]) + dot(8, 8, ACCENT, 2.2) + dot(15, 16, ACCENT, 2.2),
    "dtb_ellipse": ellipse(12, 12, 10, 6, ACCENT) + dot(12, 12, INK, 1.2),
    "dtb_enlarge": rect(3, 12, 8, 8) + rect(3, 4, 16, 16, ACCENT) + arrow(7, 16, 15, 8, INK, 2.5),
    "dtb_enlarge05x": rect(3, 3, 18, 18) + rect(3, 12, 9, 9, ACCENT),
    "dtb_enlarge2x": rect(3, 12, 9, 9) + rect(3, 3, 18, 18, ACCENT),
    "dtb_enlargeset": rect(3, 12, 8, 8) + rect(3, 4, 16, 16, ACCENT) + dot(19, 4, INK),
    "dtb_erase": line(3, 20, 21, 4) + cross(x=12, y=12, s=5),
    "dtb_erasepartial": line(3, 12, 21, 12) + line(9, 12, 15, 12, WARN) + line(9, 8, 9, 16, WARN)
                        + line(15, 8, 15, 16, WARN),
    "dtb_explode": rect(7, 7, 10, 10) + arrow(6, 6, 2, 2) + arrow(18, 6, 22, 2) + arrow(6, 18, 2, 22)
                   + arrow(18, 18, 22, 22),
    "dtb_fillets": poly([(3, 21), (3, 12)]) + arc(12, 12, 9, 90, 180, ACCENT) + line(12, 3, 21, 3),
    "dtb_hatch": rect(3, 3, 18, 18) + "".join(line(3, 3 + 6 * i, 3 + 6 * i, 3, ACCENT) for i in range(1, 4))
                 + line(9, 21, 21, 9, ACCENT) + line(15, 21, 21, 15, ACCENT),
    "dtb_hexagonpolygon": polygon_icon(6),
    "dtb_identify": magnifier() + text(10, 13, "?", ACCENT, 9),
    "dtb_identifysetall": magnifier() + rect(7, 7, 6, 6, ACCENT),
    "dtb_lclean":
                  line(3, 20, 21, 20) + line(6, 3, 6, 20) + line(6, 20, 3, 20, WARN) + path(
                      "M14,4 L20,10 M17,7 L12,14", ACCENT),
    "dtb_line2polyline": line(3, 8, 10, 8) + line(12, 8, 21, 8) + poly([(3, 18), (10, 14), (21, 18)], ACCENT),
    "dtb_measure": rect(2, 8, 20, 8) + "".join(line(2 + 4 * i, 8, 2 + 4 * i, 11 + (i % 2) * 2, ACCENT)
                                               for i in range(1, 5)),
    "dtb_mirror": poly([(3, 19), (9, 5), (9, 19)], closed=True) + line(12, 2, 12, 22, ACCENT)
                  + poly([(21, 19), (15, 5), (15, 19)], ACCENT, closed=True),
    "dtb_mirrorcopy": poly([(3, 19), (9, 5), (9, 19)], closed=True) + line(12, 2, 12, 22, ACCENT)
                      + poly([(21, 19), (15, 5), (15, 19)], ACCENT, closed=True) + plus(INK, 18, 3.5),
    "dtb_move": rect(3, 11, 10, 10) + arrow(8, 16, 20, 4),
    "dtb_movedrag": rect(3, 11, 10, 10) + arrow(8, 16, 20, 4) + dot(8, 16, INK),
    "dtb_movetoback": rect(10, 3, 11, 11, ACCENT) + rect(3, 10, 11, 11, INK, fill="none"),
    "dtb_movetofront": rect(3, 10, 11, 11) + rect(10, 3, 11, 11, ACCENT),
    "dtb_movevertex": poly([(3, 19), (10, 8), (21, 19)]) + arrow(10, 8, 17, 3),
    "dtb_movez": cube(x=4, y=10, s=9, d=4) + arrow(19, 21, 19, 2),
    "dtb_octagonpolygon": polygon_icon(8),
    "dtb_offset": path("M3,20 L3,10 Q3,4 9,4 L21,4") + path("M8,20 L8,12 Q8,9 11,9 L21,9", ACCENT),
    "dtb_overheaddoor": wall(18, gap=(4, 20)) + rect(4, 6, 16, 9, ACCENT) + line(4, 10.5, 20, 10.5, ACCENT),
    "dtb_pentagonpolygon": polygon_icon(5),
    "dtb_pocketdoor": wall(12, gap=(12, 21)) + line(4, 12, 13, 12, ACCENT),
    "dtb_polygon": poly([(3, 17), (8, 4), (19, 5), (21, 16), (11, 21)], ACCENT, closed=True),
    "dtb_polyline": poly([(3, 20), (8, 6), (15, 17), (21, 4)], ACCENT),
    "dtb_polyline2line": poly([(3, 10), (10, 4), (21, 10)]) + line(3, 18, 10, 14, ACCENT) + line(12, 14, 21, 18, ACCENT),
    "dtb_radiuscircle": circle(12, 12, 9, ACCENT) + line(12, 12, 21, 12) + dot(12, 12, INK, 1.2),
    "dtb_rectpolyline": rect(3, 6, 18, 12, ACCENT) + dot(3, 6, INK) + dot(21, 18, INK),
    "dtb_removedoor": wall(18, gap=(6, 18)) + door_swing(6, 18, 15, INK) + cross(x=17, y=7),
    "dtb_removewindow": wall(12, gap=(6, 18)) + window_sash(6, 18, 12, INK) + cross(x=18, y=4, s=2.5),
    "dtb_rotate": rect(7, 7, 10, 10) + rotate_badge(),
    "dtb_rotatecopy": rect(4, 10, 9, 9) + f'<g transform="rotate(-30 12 12)">{rect(10, 4, 9, 9, ACCENT)}</g>',
    "dtb_singledoor": wall(18, gap=(6, 18)) + door_swing(6, 18, 15),
    "dtb_slidingdoor": wall(12, gap=(4, 20)) + line(4, 11, 13, 11, ACCENT) + line(11, 14, 20, 14, ACCENT),
    "dtb_squarepolygon": ngon(4, rot=45, c=ACCENT) + dot(12, 12, INK, 1.2),
    "dtb_stretch":
                   poly([(12, 7), (3, 7), (3, 17), (12, 17)]) + poly([(12, 7), (21, 7), (21, 17), (12, 17)], ACCENT)
                   + arrow(12, 3, 21, 3, INK, 2.5),
    "dtb_symbolbrowser": folder() + rect(9, 13, 6, 5, ACCENT),
    "dtb_tangentarc": line(3, 20, 12, 20) + arc(12, 11, 9, -90, 90, ACCENT),
    "dtb_tclean": line(3, 8, 21, 8) + line(12, 8, 12, 21) + path("M14,14 L20,20", ACCENT) + line(3, 8, 8, 8, WARN),
    "dtb_text": text_a(ACCENT),
    "dtb_textarrow": text(8, 13, "A", INK, 12) + arrow(10, 15, 21, 21),
    "dtb_trianglepolygon": polygon_icon(3),
    "dtb_wallbycenter": wall(12) + line(2, 12, 22, 12, ACCENT),
    "dtb_wallbyside": wall(12) + line(2, 9, 22, 9, ACCENT),
    "dtb_wallstyle": wall(8) + line(2, 18, 8, 18, ACCENT) + line(10, 18, 14, 18, ACCENT) + line(16, 18, 22, 18, ACCENT),
    "dtb_wallwidth": wall(12) + arrow(18, 3, 18, 8.5) + arrow(18, 21, 18, 15.5),
    "dtb_weldline": line(3, 12, 10, 12) + line(14, 12, 21, 12) + dot(12, 12, ACCENT, 2.4),
    "dtb_weldwall": wall(12, 2, 10) + wall(12, 14, 22) + line(10, 9, 14, 9, ACCENT) + line(10, 15, 14, 15, ACCENT),
    "dtb_window": wall(12, gap=(6, 18)) + window_sash(6, 18, 12),
    "dtb_windowbycenter": wall(12, gap=(6, 18)) + window_sash(6, 18, 12) + dot(12, 20, INK),
    "dtb_windowbyside": wall(12, gap=(6, 18)) + window_sash(6, 18, 12) + dot(6, 20, INK),
    "dtb_xclean": line(3, 12, 21, 12) + line(12, 3, 12, 21) + path("M15,6 L20,1", ACCENT) + dot(12, 12, ACCENT, 1.8),

    # The standard toolbar.
    "std_newfile": page() + plus(x=18, y=18),
    "std_openfile": folder() + arrow(16, 17, 16, 11),
    "std_save": disk(),
    "std_print": printer(),
    "std_spellcheck": text(9, 12, "ab", INK, 9) + poly([(6, 17), (10, 21), (20, 11)], ACCENT),
    "std_clipboardselect":
                           f'<rect x="3" y="3" width="18" height="18" stroke="{ACCENT}" fill="none" '
                           f'stroke-dasharray="3 2"/>' + poly([(9, 8), (9, 19), (12, 16), (15, 21)], INK),
    "std_cut": scissors(),
    "std_copy": rect(3, 3, 12, 14) + rect(9, 7, 12, 14, ACCENT),
    "std_paste": clipboard() + rect(9, 9, 9, 10, ACCENT),
    "std_undo": undo_arrow(),
    "std_redo": undo_arrow(mirror=True),
    "std_insertxref": page() + chain(),
    "std_insertbmp": picture(),
    "std_hyperlink": chain(),
    "std_order": rect(3, 3, 11, 11) + rect(10, 10, 11, 11, ACCENT),
    "std_infront": rect(3, 8, 10, 10) + rect(9, 4, 10, 10, ACCENT) + arrow(21, 14, 21, 4, INK, 2.5),
    "std_behind": rect(9, 4, 10, 10, ACCENT) + rect(3, 8, 10, 10, INK) + arrow(21, 4, 21, 14, INK, 2.5),
    "std_tofront": rect(2, 12, 8, 8) + rect(14, 12, 8, 8) + rect(7, 4, 10, 10, ACCENT),
    "std_toback": rect(7, 4, 10, 10, ACCENT) + rect(2, 12, 8, 8) + rect(14, 12, 8, 8),
    "std_swap": rect(2, 8, 8, 8) + rect(14, 8, 8, 8, ACCENT) + path("M6,6 Q12,0 18,6", ACCENT)
                + path("M18,18 Q12,24 6,18"),
    "std_help": circle(12, 12, 9) + path("M9,9 Q9,6 12,6 Q15,6 15,9 Q15,11 12,12 L12,14", ACCENT)
                + dot(12, 17.5, ACCENT, 1.3),

    # The context view toolbar.
    "std_refresh":
                   arc(12, 12, 8, 100, 380, ACCENT) + poly([(8.5, 1.5), (10.6, 4.5), (7.6, 6.5)], ACCENT),
    "objectviewer": cube(x=3, y=8, s=12, d=5) + circle(17, 17, 3.5, ACCENT),
    "openglshader": cube(x=3, y=8, s=12, d=5) + rect(4, 11, 10, 10, ACCENT, fill=ACCENT),
    "hlr": cube(x=3, y=8, s=12, d=5) + f'<line x1="8" y1="3" x2="8" y2="14" stroke="{ACCENT}" stroke-dasharray="2 2"/>',
    "addview": view_box() + plus(x=12, y=14),
    "updateview": view_box() + arc(12, 14, 4, 90, 360, ACCENT),
    "clipcubenew": f'<rect x="4" y="8" width="11" height="11" stroke="{ACCENT}" fill="none" stroke-dasharray="3 2"/>'
                   + plus(INK, 19, 5),
    "clipcubeon": cube(ACCENT),
    "clipcubeoff": f'<g stroke-dasharray="3 2">{cube()}</g>',
    "rotateposx":
                  text(6, 21, "X") + arc(14, 10, 7, 180, 450) + poly([(21, 5), (21, 10), (16, 9)], ACCENT),
    "rotatenegx": text(6, 21, "X") + arc(14, 10, 7, 180, 450) + poly([(7, 5), (7, 10), (12, 9)], ACCENT),
    "rotateposy": text(6, 21, "Y") + arc(14, 10, 7, 180, 450) + poly([(21, 5), (21, 10), (16, 9)], ACCENT),
    "rotatenegy": text(6, 21, "Y") + arc(14, 10, 7, 180, 450) + poly([(7, 5), (7, 10), (12, 9)], ACCENT),
    "rotateposz": text(6, 21, "Z") + arc(14, 10, 7, 180, 450) + poly([(21, 5), (21, 10), (16, 9)], ACCENT),
    "rotatenegz": text(6, 21, "Z") + arc(14, 10, 7, 180, 450) + poly([(7, 5), (7, 10), (12, 9)], ACCENT),
    "walkfwd": path("M4,21 L9,3 M20,21 L15,3") + arrow(12, 20, 12, 6),
    "walkback": path("M4,21 L9,3 M20,21 L15,3") + arrow(12, 6, 12, 20),
    "stepleft": line(12, 3, 12, 21) + arrow(18, 12, 4, 12),
    "stepright": line(12, 3, 12, 21) + arrow(6, 12, 20, 12),
    "stepup": line(3, 12, 21, 12) + arrow(12, 18, 12, 4),
    "stepdown": line(3, 12, 21, 12) + arrow(12, 6, 12, 20),
    "lookup": eye() + arrow(20, 8, 20, 2, ACCENT, 2.5),
    "lookdown": eye() + arrow(20, 16, 20, 22, ACCENT, 2.5),
    "lookleft": eye() + arrow(8, 3, 2, 3, ACCENT, 2.5),
    "lookright": eye() + arrow(16, 3, 22, 3, ACCENT, 2.5),

    # The navigation pad.
    "zoomin": magnifier() + line(7, 10, 13, 10, ACCENT) + line(10, 7, 10, 13, ACCENT),
    "zoomout": magnifier() + line(7, 10, 13, 10, ACCENT),
    "zoomarea": f'<rect x="2" y="2" width="14" height="12" stroke="{ACCENT}" fill="none" stroke-dasharray="3 2"/>'
                + magnifier(cx=13, cy=13, r=4),
    "panup": arrow(12, 20, 12, 4),
    "pandown": arrow(12, 4, 12, 20),
    "panleft": arrow(20, 12, 4, 12),
    "panright": arrow(4, 12, 20, 12),
    "identify": magnifier() + text(10, 13.5, "?", ACCENT, 9),
    "recalc": rect(3, 3, 18, 18) + arc(12, 12, 5, 100, 380, ACCENT) + poly([(10.5, 4.5), (11.7, 7), (9, 8.4)], ACCENT),

    # The projection pad.
    **{kind: projection(kind) for kind in
       ("plan", "parallel", "oblique", "perspective", "isometric", "frontelev", "rearelev", "leftelev", "rightelev")},

    # The rendering toolbar.
    "sunshader": sun(),
    "matbylyr": layers_glyph(),
    "matbyclr": circle(8, 9, 5, ACCENT) + circle(16, 9, 5) + circle(12, 16, 5),
    "loadmat":
               circle(10, 14, 7) + ellipse(10, 14, 7, 2.5, ACCENT) + arrow(19, 2, 19, 10, INK, 2.5),
    "editmat": circle(10, 14, 7) + ellipse(10, 14, 7, 2.5, ACCENT) + line(14, 10, 21, 3, INK),
    "rendpref": gear(),

    # The status and types toolbars.
    "layer_manager": layers_glyph(),
    "linetype": line(2, 7, 22, 7) + f'<line x1="2" y1="12" x2="22" y2="12" stroke="{ACCENT}" stroke-dasharray="4 2"/>'
                + f'<line x1="2" y1="17" x2="22" y2="17" stroke="{INK}" stroke-dasharray="6 2 1 2"/>',
    "layersearchon": poly([(2, 9), (10, 5), (18, 9), (10, 13)], closed=True)
                     + magnifier(ACCENT, 15, 15, 4),
    "layersearchoff": poly([(2, 9), (10, 5), (18, 9), (10, 13)], closed=True) + magnifier(INK, 15, 15, 4),
    "gotoview": view_box() + arrow(5, 18, 15, 12),
    "walltypemanager": wall(9) + line(2, 18, 10, 18, ACCENT) + line(13, 18, 22, 18, ACCENT),
    "doortypemanager": wall(18, gap=(6, 18)) + door_swing(6, 18, 15) + line(19, 3, 22, 3, INK),
    "windowtypemanager": rect(4, 3, 16, 18) + line(12, 3, 12, 21, ACCENT) + line(4, 12, 20, 12, ACCENT),
}


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" '
            f'stroke-width="{STROKE}" stroke-linecap="round" stroke-linejoin="round">{body}</svg>\n')


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "data/icons"
    os.makedirs(folder, exist_ok=True)
    for name, body in sorted(ICONS.items()):
        with open(os.path.join(folder, name + ".svg"), "w", encoding="ascii") as out:
            out.write(svg(body))
    print(f"{len(ICONS)} icons in {folder}")


if __name__ == "__main__":
    main()
