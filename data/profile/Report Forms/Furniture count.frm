Furniture in the drawing
========================
 
Item                  Count
*
@NNNNNNNNNNNNNNNNNNN  @CCCC
*
                      =====
Total                 @TTTT
-
N=<Item>
C=<#>
T=[C]
