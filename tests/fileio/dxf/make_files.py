#!/usr/bin/env python3
"""Writes the DXF files that the reader and import tests read, with an independent DXF library.

Run it again only to change the files: they are committed, so the tests need no Python.
    /usr/bin/python3 tests/fileio/dxf/make_files.py tests/fileio/dxf/files
"""
import math
import sys
from pathlib import Path

import ezdxf
from ezdxf.math import Vec3


def fill(doc, version):
    modern = version != "R12"
    msp = doc.modelspace()
    doc.layers.add("Walls", color=1)
    doc.layers.add("Hidden", color=3).off()
    doc.layers.add("Fixed", color=5).lock()
    doc.layers.add("Küche", color=2)
    doc.styles.add("Arch", font="romans.shx")
    if "DASHED" not in doc.linetypes:
        doc.linetypes.add("DASHED", pattern=[0.75, 0.5, -0.25], description="Dashed __ __ __")

    door = doc.blocks.new("Door", base_point=(1, 0))
    door.add_line((0, 0), (0, 3))
    door.add_attdef("NUMBER", insert=(0.5, 0.5), height=0.25, text="D1", dxfattribs={"prompt": "Door number"})
    outer = doc.blocks.new("Outer")
    outer.add_blockref("Door", (10, 0))
    outer.add_circle((0, 0), 1)

    msp.add_line((0, 0, 0), (10, 5, 0), dxfattribs={"layer": "Walls", "linetype": "DASHED"})
    msp.add_line((1, 1, 0), (4, 1, 0), dxfattribs={"thickness": 2, "color": 4})
    msp.add_point((1, 2, 3), dxfattribs={"layer": "Küche"})
    msp.add_circle((5, 5), 2, dxfattribs={"color": 3})
    msp.add_circle((5, 5), 1, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_arc((0, 0), 3, 0, 90, dxfattribs={"layer": "Hidden"})
    msp.add_solid([(0, 0), (1, 0), (0, 1), (1, 1)])
    msp.add_3dface([(0, 0, 0), (1, 0, 1), (1, 1, 2), (1, 1, 2)], dxfattribs={"invisible": 2})
    msp.add_text("Hello %%c25", dxfattribs={"height": 2.5, "rotation": 30, "style": "Arch", "insert": (2, 3)})
    ref = msp.add_blockref("Door", (20, 10), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90})
    ref.add_attrib("NUMBER", "D7", insert=(20.5, 10.5), dxfattribs={"height": 0.25})
    msp.add_blockref("Outer", (30, 0))
    msp.add_polyline2d([(0, 0, 0, 0, 1), (2, 0, 0, 0, 0), (2, 2)], format="xyseb", dxfattribs={"closed": True})
    msp.add_polyline3d([(0, 0, 0), (1, 0, 1), (1, 1, 2)], dxfattribs={"closed": True})
    mesh = msp.add_polymesh((3, 3))
    for m in range(3):
        for n in range(3):
            mesh.set_mesh_vertex((m, n), (m, n, (m + n) % 2))
    face = msp.add_polyface()
    face.append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])
    face.append_face([(1, 0, 0), (2, 0, 0), (2, 1, 1)])
    dim = msp.add_linear_dim(base=(0, -2), p1=(0, 0), p2=(10, 0))
    dim.render()
    if modern:
        msp.add_ellipse((0, 0), major_axis=(4, 0), ratio=0.5, start_param=0, end_param=math.pi)
        msp.add_mtext("First line\\PSecond", dxfattribs={"char_height": 0.5, "insert": (0, 20), "width": 8})
        msp.add_lwpolyline([(0, 0, 0.1, 0.2, 0), (4, 0, 0.2, 0.3, 1), (4, 4, 0, 0, 0)], format="xyseb",
                           close=True)
        msp.add_spline([(0, 0), (1, 2), (3, 2), (4, 0)])
        msp.add_leader([(0, 0), (2, 2), (4, 2)])
        msp.add_mline([(0, 0), (10, 0), (10, 10)])
        hatch = msp.add_hatch(color=2)
        hatch.paths.add_polyline_path([(0, 0), (5, 0), (5, 5), (0, 5)], is_closed=True)
        pattern = msp.add_hatch()
        pattern.set_pattern_fill("ANSI31", scale=0.5)
        edges = pattern.paths.add_edge_path()
        edges.add_line((10, 0), (14, 0))
        edges.add_arc((12, 0), 2, 0, 180)
        doc.header["$INSUNITS"] = 4
    if version >= "R2004":
        line = msp.add_line((0, 0), (0, 7))
        line.rgb = (250, 10, 10)
    doc.set_modelspace_vport(50, (10, 10))


def hatches(folder):
    doc = ezdxf.new("R2018")
    doc.header["$INSUNITS"] = 1
    msp = doc.modelspace()
    solid = msp.add_hatch(color=1)
    solid.paths.add_polyline_path([(0, 0), (100, 0), (100, 100), (0, 100)], is_closed=True, flags=1)
    solid.paths.add_polyline_path([(30, 30), (70, 30), (70, 70), (30, 70)], is_closed=True, flags=16)
    lines = msp.add_hatch()
    lines.set_pattern_fill("ANSI31", scale=4, color=3)
    edges = lines.paths.add_edge_path(flags=1)
    edges.add_line((120, 0), (200, 0))
    edges.add_arc((160, 0), 40, 0, 180)
    bricks = msp.add_hatch()
    bricks.set_pattern_fill("BRICK", scale=2, angle=30, color=5)
    bricks.paths.add_polyline_path([(0, 120), (100, 120), (100, 200), (0, 200)], is_closed=True, flags=1)
    doc.saveas(folder / "hatches.dxf")


def references(folder):
    part = ezdxf.new("R2000")
    part.modelspace().add_line((0, 0), (10, 0))
    part.saveas(folder / "part.dxf")
    host = ezdxf.new("R2000")
    host.add_xref_def("part.dxf", "PART")
    host.modelspace().add_blockref("PART", (100, 0))
    host.modelspace().add_circle((0, 0), 5)
    host.saveas(folder / "host.dxf")


def main(folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    for version in ("R12", "R2000", "R2018"):
        doc = ezdxf.new(version)
        fill(doc, version)
        doc.saveas(folder / f"all_{version.lower()}.dxf")
        doc.saveas(folder / f"all_{version.lower()}_binary.dxf", fmt="bin")
    hatches(folder)
    references(folder)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent / "files")
