// The file format of entities: four head blocks, then the blocks of the kind.
// These move bytes only. Names, fonts and objects, which live in chains of their own, are entity_storage's concern.
#pragma once

#include <span>
#include <vector>

#include "kernel/records/entity.h"
#include "kernel/store/store.h"

namespace zk {

// The blocks of every entity's head, which come first in its chain and its image; its part follows them.
inline constexpr int EntityHeadBlocks = 4;

// Fills a record but for its address and drawing. False when the chain holds no whole entity.
bool ReadEntityBlocks(TDrawingStore& store, lgl_addr address, TEntityRec& ent);

// Only what every kind keeps in its head blocks, such as its style and its layer, over the record: its part stays as
// it was. False when the chain holds no whole head of a valid kind.
bool ReadEntityHeadBlocks(TDrawingStore& store, lgl_addr address, TEntityRec& ent);

// The same over a record that holds what a read left in it, which the caller has left as it was, or a blank one: of a
// line, 3D line, marker, circle, arc or object after any of those, or first, only what the entity stores is read.
bool ReadEntityBlocksOver(TDrawingStore& store, lgl_addr address, TEntityRec& ent);

// The same in blocks that lie in memory, for a kind that keeps all of itself in its own blocks (KeepsAllInItsBlocks):
// the writer appends the record's blocks, in which its links to neighbours are none, and the reader takes the record
// from them over what it holds, as ReadEntityBlocksOver does.
void WriteEntityImage(TEntityRec& ent, std::vector<Block>& onto);
// Over blocks that hold as many as the record takes (EntBlockCount), which it leaves as WriteEntityImage would make
// them.
void WriteEntityImageOver(TEntityRec& ent, std::span<Block> over);
bool ReadEntityImageOver(std::span<const Block> image, TEntityRec& ent);
// Append the image of a line, a 3D line or a marker like that of one of its kind that was formed on another layer of
// the same drawing, of which `like` holds at least the head: its head is a copy of that one's that names `layer` in
// place of that one's, and only its part is laid out. The blocks are those that WriteEntityImage would append for the
// record with that part.
void WriteImageOnLayer(std::vector<Block>& blocks, std::span<const Block> like, lgl_addr layer, LinePart line);
void WriteImageOnLayer(std::vector<Block>& blocks, std::span<const Block> like, lgl_addr layer, MarkerPart marker);
// Append the part alone of one that differs only in its part from the one of its kind whose image begins at block
// `like` of the same row, whose head is its head too: the block that WriteEntityImage would append after that head for
// the record with that part.
void WritePartLike(std::vector<Block>& blocks, std::size_t like, LinePart line);
void WritePartLike(std::vector<Block>& blocks, std::size_t like, MarkerPart marker);
// The same for each of a row of lines of that one's kind, a line or a 3D line, a block each, one after another.
void WritePartsLike(std::vector<Block>& blocks, std::size_t like, std::span<const Segment> lines);
// Over a record that ReadEntityImageOver gave of an image with the same head, for a line, a 3D line or a marker: only
// the part, the block that follows the head, is read, and the record is then what ReadEntityImageOver would make it of
// that head and part. False, with the record as it was, for any other kind.
bool ReadPartOver(std::span<const Block> part, TEntityRec& ent);
// Its inverse: over the block that follows the head of a line, a 3D line or a marker, the part of the record as
// WriteEntityImage lays it out. False, with the block as it was, for any other kind.
bool WritePartOver(const TEntityRec& ent, std::span<Block> part);

// Neither writes the links to the neighbours or the group-end mark, of which a record may hold a stale copy.
void WriteEntityBlocks(TDrawingStore& store, TEntityRec& ent);
void WriteEntityHead(TDrawingStore& store, TEntityRec& ent);

}  // namespace zk
