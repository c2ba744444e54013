/*
 * Builds symbols, references to them and their attribute fields in a test drawing, and reads the
 * values of a reference back as text. Entities are added to the store first and given their text
 * blocks afterwards, so a record with blocks is stored a second time. Failures are reported with
 * EXPECT, since ASSERT cannot be used in helpers that return a value, and the helper carries on
 * after one.
 */
#include "symbols/support/symbol_fixture.h"

#include <gtest/gtest.h>

#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/drawing_vars.h"
#include "symbols/attributes/db_link.h"

namespace zk::test {

namespace {

lgl_addr Block(Drawing& drawing, std::string_view text) {
    lgl_addr block;
    EXPECT_TRUE(WriteTextBlock(drawing, block, text));
    return block;
}

// Takes the entity by reference because MakeSymbol goes on working with the same record once it is
// added. The layer is set first, as FindOrCopyEntityLayer is handed the entity.
void Put(Drawing& drawing, TSymbolRec& symbol, TEntityRec& ent) {
    ent.layer = drawing.Vars().layers.current;
    EXPECT_TRUE(DbAddEntity({symbol, FindOrCopyEntityLayer(drawing, ent)->addr}, ent, drawing.Vars().style));
    sym_update(symbol);
}

}  // namespace

TSymbolRec MakeSymbol(Drawing& drawing, std::string_view name, const std::vector<FieldDefinition>& fields) {
    TSymbolRec symbol = AddSymbolToDrawing(drawing, name).value();
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {24, 0, 0}};
    Put(drawing, symbol, line);
    int number = 0;
    for (const FieldDefinition& wanted : fields) {
        TEntityRec text = InitEntity(EntityKind::AttribText);
        text.text.size = 4;
        // Here number still counts the fields before this one, and it is raised only for
        // valueNumber below: the first field lies at y = 0 with number 1, the second at y = -6
        // with number 2.
        text.text.position = {0, -6.0 * number, 0};
        Put(drawing, symbol, text);
        // The store makes the text blocks of an entity that it adds; these are its own.
        text.text.field = {.flags = wanted.flags,
                           .valueNumber = ++number,
                           .tag = Block(drawing, wanted.tag),
                           .prompt = Block(drawing, wanted.prompt),
                           .defaultValue = Block(drawing, wanted.defaultValue)};
        EXPECT_TRUE(StoreEntityRecord(text));
        if (!wanted.link.empty()) {
            EXPECT_TRUE(TDBLinkInfo::FromText(wanted.link).StoreInEntity(text));
        }
    }
    return symbol;
}

TEntityRec PlaceReference(const TSymbolRec& symbol, Point at, std::string_view values) {
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = symbol.name;
    reference.symbolRef.symbol = symbol.addr;
    reference.matrix = settran(at);
    EXPECT_TRUE(ent_add(reference));
    if (!values.empty()) {
        // The block's address is written into the record after ent_add, so ent_update has to store
        // it. With empty values no block is written.
        EXPECT_TRUE(WriteTextBlock(*symbol.drawing, reference.symbolRef.valueBlock, values));
        EXPECT_TRUE(ent_update(reference));
    }
    return reference;
}

// Reads the entity afresh by its address, so it shows what is stored and not what the caller's
// copy holds.
std::vector<std::string> ValueEntries(const TEntityRec& reference) {
    Drawing& drawing = *reference.drawing;
    const std::string block = ReadTextBlock(drawing, DbGetEntityOrFail(drawing, reference.addr).symbolRef.valueBlock);
    std::vector<std::string> entries;
    std::size_t at = 0;
    // An entry is '~', three hex digits, two characters that are skipped, then text up to a null.
    // With 00A as digits and Oak as text it gives "10=Oak". The size check keeps substr within the
    // block, and the search resumes after the null, so a '~' inside a value starts no entry. A
    // last entry without a null runs to the end of the block.
    while ((at = block.find('~', at)) != block.npos && at + 6 <= block.size()) {
        const int number = std::stoi(block.substr(at + 1, 3), nullptr, 16);
        const std::size_t end = block.find('\0', at + 6);
        entries.push_back(std::to_string(number) + "=" + block.substr(at + 6, end - at - 6));
        at = end == block.npos ? block.size() : end + 1;
    }
    return entries;
}

}  // namespace zk::test
