#!/bin/sh
# Writes house.3ds with another program, the command-line tool of the system's library of 3D formats (assimp-utils):
# a box of 12 triangles (Brick) and a roof of 6 (Slate), 2000 by 1000 by 1500 with the ridge at 2000.
set -e
cd "$(dirname "$0")"
cat > house.mtl <<'MTL'
newmtl Brick
Kd 0.6 0.2 0.1
newmtl Slate
Kd 0.2 0.2 0.3
MTL
cat > house.obj <<'OBJ'
mtllib house.mtl
o Box
v 0 0 0
v 2000 0 0
v 2000 1000 0
v 0 1000 0
v 0 0 1500
v 2000 0 1500
v 2000 1000 1500
v 0 1000 1500
usemtl Brick
f 1 3 2
f 1 4 3
f 5 6 7
f 5 7 8
f 1 2 6
f 1 6 5
f 2 3 7
f 2 7 6
f 3 4 8
f 3 8 7
f 4 1 5
f 4 5 8
o Roof
v 0 500 2000
v 2000 500 2000
usemtl Slate
f 5 6 10
f 5 10 9
f 7 8 9
f 7 9 10
f 6 7 10
f 8 5 9
OBJ
assimp export house.obj house.3ds > /dev/null
rm house.obj house.mtl
