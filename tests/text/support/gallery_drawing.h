// A drawing with some of everything, for tests of whatever shows, plots or exports a whole drawing.
#pragma once

#include <string>
#include <vector>

#include "geometry/box.h"
#include "support/temp_dir.h"
#include "text/support/paragraphs.h"

namespace zk::test {

// A loaded reference in the current drawing, showing all its layers.
TEntityRec AddXRef(const FilePath& file, const Matrix& matrix);

struct GalleryItem {
    std::string name;
    lgl_addr entity;
    Box cell;  // in plan, all that the entity shows lies in here, and nothing of any other
};

// Fills the current drawing with every kind of entity from lines to surfaces of revolution, both text objects, every
// shipped line type and hatch pattern, all fills, images, arrowheads and dimension styles, both kinds of font, and
// symbols and xrefs that are nested and clipped. The files that it refers to are written into the folder.
std::vector<GalleryItem> FillWithGallery(const TempDir& folder);

class GalleryTest : public TextTest {
protected:
    test::TempDir folder;
    std::vector<GalleryItem> items = FillWithGallery(folder);
};

}  // namespace zk::test
