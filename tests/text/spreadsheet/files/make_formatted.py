#!/usr/bin/python3
# Writes formatted.xls with another program's writer of binary workbooks (python3-xlwt): fonts, bold and italic, a
# merged title, a red text, right alignment, number formats and a column of a set width, which the reader's tests look for.
import datetime, os, xlwt
book = xlwt.Workbook()
sheet = book.add_sheet("Schedule")
title = xlwt.easyxf("font: name Liberation Sans, height 280, bold on; align: horiz centre")
room = xlwt.easyxf("font: name Liberation Serif, height 200, italic on, colour red")
area = xlwt.easyxf("align: horiz right", num_format_str="0.00")
share = xlwt.easyxf(num_format_str="0%")
day = xlwt.easyxf(num_format_str="dd/mm/yyyy")
cost = xlwt.easyxf(num_format_str="#,##0.00")
sheet.write_merge(0, 0, 0, 2, "Room schedule", title)
sheet.write(1, 0, "Kitchen", room)
sheet.write(1, 1, 12.5, area)
sheet.write(1, 2, 0.25, share)
sheet.write(2, 0, datetime.date(2026, 12, 30), day)
sheet.write(2, 1, 1234567.891, cost)
sheet.write(2, 2, 7)
sheet.col(0).width = 20 * 256
book.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "formatted.xls"))
