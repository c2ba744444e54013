Rooms and their areas
=====================
 
Room                        Area
*
@RRRRRRRRRRRRRRRRRRRRRRRRR  @AAAAAAA
*
                            ========
Total                       @TTTTTTT
-
R=<Item>
A=<Area>
T=[A]
