/*
 * Stores attributes in a test drawing and checks what comes back, through the reading calls and in
 * the raw blocks. Records are built in memory and chained either to the drawing itself through
 * Add, or to a local ChainEnds through StoreAttribAfter or AddAtrToChain. The tests of searches
 * and heads then compare a quick route, which reads little of each record, with a walk over whole
 * records that serves as the reference. Damage is planted by writing into blocks in place, so a
 * test first looks up the addresses it needs and breaks the links afterwards.
 */
#include "kernel/model/attributes/attributes.h"

#include <array>
#include <bit>
#include <cstring>
#include <fstream>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "kernel/model/articles/articles.h"
#include "kernel/model/attributes/attribute_text.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/texts/attribute_entity.h"
#include "kernel/store/chains.h"
#include "kernel/support/db_error_matcher.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using testing::ElementsAre;

class AttributesTest : public test::DrawingTest {
protected:
    // Takes the record by value and returns the copy that AddAtrToChain has filled in. Callers
    // need that copy for its address, because the record they passed stays as it was.
    TAttribRec Add(TAttribRec attribute) {
        EXPECT_TRUE(AddAtrToChain(*drawing, attribute));
        return attribute;
    }

    // Gives one "name=value" line for each attribute in chain order, so a single ElementsAre
    // checks names, values, order and number together.
    std::vector<std::string> Listing(AttribChain owner) const {
        std::vector<std::string> lines;
        for (const TAttribRec& each : Attributes(owner)) lines.push_back(each.name.str() + "=" + atr_2str(each, {}));
        return lines;
    }

    // Position counts from the start of the block, its links included, and position + count must
    // stay within the block. The explicit count keeps zero bytes, at which a plain character
    // pointer would end the string.
    std::string Bytes(lgl_addr block, std::size_t position, std::size_t count) const {
        return {reinterpret_cast<const char*>(Store().GetBlockPtr(block)) + position, count};
    }
};

// Changes the kind alone and leaves the value where the other constructor put it: a distance keeps
// its number in the field of a real, a long text in the field of a text.
TAttribRec OfKind(AttribKind kind, TAttribRec attribute) {
    attribute.kind = kind;
    return attribute;
}

// Shown in a colour and flagged, or only placed: the head's every field differs from a new record's.
TAttribRec Displayed(TAttribRec attribute, bool visible) {
    // Exactly one of visible and placed is set, so the two calls give heads that differ in both.
    attribute.visible = visible;
    attribute.placed = !visible;
    attribute.flag = true;
    attribute.colour = 5;
    attribute.display = {.position = {1, 2, 3}, .size = 4, .angle = 0.5, .slant = 0.25, .aspect = 2};
    return attribute;
}

TEST_F(AttributesTest, EveryKindSurvivesASaveInItsNumberOfBlocks) {
    TAttribRec article = atr_init(AttribKind::Article, "article");
    article.article = {"12345678", "ABCDEF", 200, 7, "A description of thirty chars."};
    // The block counts leave out the head. An empty text takes one block here, 55 characters take
    // two and 56 take three: a block holds 56 bytes of text data, the first of them the length, so
    // 55 characters just fill one. 255 characters and their length make 256 bytes, which need five
    // blocks, hence six. The distance 54.5 * 32 is 54.5 inches at 32 units to the inch, or 4'-6
    // 1/2".
    const struct {
        TAttribRec attribute;
        int blocks;
        std::string text;
    } cases[] = {
        {IntegerAttrib("twelve chars", -42), 1, "-42"},
        {RealAttrib("real", 12.5), 1, "12.5"},
        {OfKind(AttribKind::Distance, RealAttrib("distance", 54.5 * 32)), 1, "4'-6 1/2\""},
        {AddressAttrib("address", {12, 448}), 1, "12:448"},
        {article, 2, "12345678.ABC:A description of"},
        {TextAttrib("empty", ""), 1, ""},
        {TextAttrib("55", std::string(54, 'a') + ' '), 2, std::string(54, 'a') + ' '},
        {TextAttrib("56", std::string(56, 'b')), 3, std::string(56, 'b')},
        {OfKind(AttribKind::LongText, TextAttrib("long", std::string(255, 'c'))), 6, std::string(255, 'c')},
    };
    // The structured binding copies each case, so the attribute can be given its display here
    // although the table is const.
    for (auto [attribute, blocks, text] : cases) {
        SCOPED_TRACE(attribute.name.str());
        attribute.visible = attribute.flag = true;
        attribute.colour = 130;
        attribute.display = {{1, 2, 3}, 4, 5, 6, 7};
        const lgl_addr address = Add(attribute).addr;
        // The address was taken before the reopening and is used after it, so saving and loading
        // must keep a record at its address.
        Reopen();

        const TAttribRec read = atr_get(address).value();
        // ChainLength counts the head as well, hence the one more.
        EXPECT_EQ(ChainLength(Store(), address), blocks + 1);
        EXPECT_EQ(read.name, attribute.name);
        EXPECT_EQ(atr_2str(read, {}), text);
        EXPECT_TRUE(read.visible && read.flag && !read.placed && read.colour == 130);
        EXPECT_EQ(read.display, attribute.display);
    }
}

// Pins the byte layout. Byte 24 starts with the kind, the byte that DamageIsReportedOrPurged
// overwrites. The name is padded with blanks to twelve characters and lies in three groups of
// four, each followed by four zero bytes. The text begins at byte 8 of the next block with its
// length. The s suffix keeps the zeros inside the literals, which would otherwise end them early.
TEST_F(AttributesTest, StoresItsHeadAndItsValueWhereOtherReadersExpectThem) {
    using namespace std::string_literals;
    TAttribRec attribute = TextAttrib("Finish", "Oak");
    attribute.placed = true;
    const lgl_addr address = Add(attribute).addr;
    EXPECT_EQ(Bytes(address, 24, 5), "\2\0\1\0\3"s);
    EXPECT_EQ(Bytes(address, 32, 20), "Fini\0\0\0\0sh  \0\0\0\0    "s);
    EXPECT_EQ(Bytes(Store().GetBlockPtr(address)->next, 8, 4), "\3Oak");
}

// Found by its head alone, as a search of whole records finds it.
TEST_F(AttributesTest, ATextIsFoundByNameAsTheWholeRecordWouldBe) {
    // StoreAttribAfter moves both ends as it appends, so passing chain.last each time keeps the
    // records in the order listed. "Font" is stored before "font", which makes ROMAN the right
    // answer to either spelling.
    ChainEnds chain;
    // Texts that fill their last block, or leave one character of it, or spill one into another.
    for (TAttribRec attribute : {IntegerAttrib("number", 7), TextAttrib("Font", "ROMAN"), TextAttrib("font", "ITALIC"),
                                 TextAttrib("note", std::string(100, 'n')), TextAttrib("empty", ""),
                                 TextAttrib("full", std::string(55, 'f')), TextAttrib("short", std::string(54, 's')),
                                 TextAttrib("over", std::string(56, 'o')), TextAttrib("most", std::string(80, 'm')),
                                 OfKind(AttribKind::LongText, TextAttrib("long", std::string(200, 'l'))),
                                 OfKind(AttribKind::LongText, TextAttrib("longest", std::string(255, 'L'))),
                                 OfKind(AttribKind::LongText, TextAttrib("cut", std::string(120, 'c'))),
                                 TextAttrib("overstated", std::string(30, 'v'))}) {
        EXPECT_TRUE(StoreAttribAfter(*drawing, chain, chain.last, attribute));
    }
    // Damage: one text's chain breaks off after its first block, and another's length byte claims more than its
    // blocks hold. Either runs on in zeros.
    const auto textBlock = [&](std::string_view name) {
        // The block after the head holds the length byte, at byte 8, and the first 55 characters.
        return Store().GetBlockPtr(AtrFindInChain({*drawing, chain.first}, name)->addr)->next;
    };
    Store().GetBlockPtr(textBlock("cut"), ForWriting)->next = {};
    Store().GetBlockPtr(textBlock("overstated"), ForWriting)->Put(8, std::uint8_t{70});
    // The names differ from the stored ones in case and in trailing blanks, and some match no
    // text: "number" is there but holds an integer.
    for (const std::string_view name : {"FONT", "font  ", "note", "empty", "full", "short", "over", "most", "long",
                                        "longest", "cut", "overstated", "number", "missing", ""}) {
        SCOPED_TRACE(name);
        const std::optional<TAttribRec> whole = AtrFindInChain({*drawing, chain.first}, name);
        const std::optional<ShortString<255>> text = DbFindAttribText(*drawing, chain.first, name);
        // A record of the right name but of another kind counts as no text. This is an ASSERT
        // because the lines below depend on both answers agreeing.
        ASSERT_EQ(text.has_value(), whole && IsTextKind(whole->kind));
        if (text) {
            EXPECT_EQ(text->view(), whole->text.view());
        }
        // Into a field of 80 characters, as a font's name is read, it is what the field makes of the whole text, to
        // the bit.
        const std::optional<ShortString<80>> cut = DbFindAttribText<80>(*drawing, chain.first, name);
        ASSERT_EQ(cut.has_value(), text.has_value());
        // The 81 bytes are the length and the 80 characters behind it. Comparing them raw also
        // covers the characters past the length, which view() does not show.
        const auto bytes = [](const ShortString<80>& field) { return std::bit_cast<std::array<char, 81>>(field); };
        if (cut) {
            EXPECT_EQ(bytes(*cut), bytes(ShortString<80>(*text)));
        }
    }
    EXPECT_EQ(DbFindAttribText(*drawing, chain.first, "font").value().view(), "ROMAN");
    // The note was given 100 characters, but a plain text keeps no more than MaxAttribText of
    // them. The long kind is what holds up to 255.
    EXPECT_EQ(DbFindAttribText(*drawing, chain.first, "note").value().size(), MaxAttribText);
    // The length comes from the length byte and not from what could be read: 55 characters lie in
    // the block that is left, and the other 120 - 55 = 65 are zeros.
    EXPECT_EQ(DbFindAttribText(*drawing, chain.first, "cut").value().view(),
              std::string(55, 'c') + std::string(65, '\0'));
}

// Found by the heads alone, as a walk of whole records finds it: the first of the name in any case, up to where the
// chain leads to a block that is not in use, and a chain in a circle is refused.
TEST_F(AttributesTest, AnAttributeIsFoundByNameAsAWalkOfWholeRecordsFindsIt) {
    // Shown, placed and plain records alternate. A search that read all heads into one record and
    // left a field of an earlier one behind would fail the comparison of bytes below.
    ChainEnds chain;
    for (TAttribRec attribute :
         {IntegerAttrib("number", 7), Displayed(TextAttrib("shown", "SHOWN"), true), TextAttrib("Font", "ROMAN"),
          TextAttrib("font", "ITALIC"), Displayed(RealAttrib("placed", 1.5), false), RealAttrib("after", 2.5),
          TextAttrib("spaced  ", "x"), OfKind(AttribKind::LongText, TextAttrib("long", std::string(200, 'l'))),
          IntegerAttrib("beyond", 1)}) {
        EXPECT_TRUE(StoreAttribAfter(*drawing, chain, chain.last, attribute));
    }
    const auto findsAsWholeRecords = [&](std::string_view name) {
        SCOPED_TRACE(name);
        // The reference trims the name asked for and ignores case, and takes the first match in
        // the chain.
        const auto whole = Attributes({*drawing, chain.first}).Find([&](const TAttribRec& attribute) {
            return EqualNoCase(attribute.name, TrimRight(name));
        });
        const std::optional<TAttribRec> found = AtrFindInChain({*drawing, chain.first}, name);
        // A failed ASSERT leaves this lambda alone, so the remaining names are still tried.
        ASSERT_EQ(found.has_value(), whole.has_value());
        if (!found) return;
        EXPECT_EQ(found->addr, whole->addr);
        EXPECT_EQ(atr_2str(*found, {}), atr_2str(*whole, {}));
        // Every field, the head's as well as the value and the display.
        EXPECT_EQ(std::memcmp(&*found, &*whole, sizeof(TAttribRec)), 0);
    };
    const auto names = {"FONT", "font  ", "number", "shown", "placed", "spaced", "long", "beyond", "missing", ""};
    for (const std::string_view name : names) findsAsWholeRecords(name);
    EXPECT_EQ(AtrFindInChain({*drawing, chain.first}, "FONT")->text.view(), "ROMAN");

    const lgl_addr after = AtrFindInChain({*drawing, chain.first}, "after")->addr;
    // Freeing the block without unlinking it leaves "spaced", "long" and "beyond" behind a block
    // that is not in use. Both routes must stop there, which is why "long" is no longer found.
    Store().FreeBlock(after);
    for (const std::string_view name : names) findsAsWholeRecords(name);
    EXPECT_FALSE(AtrFindInChain({*drawing, chain.first}, "long"));

    const lgl_addr font = AtrFindInChain({*drawing, chain.first}, "font")->addr;
    // Byte 8 of a head holds the address of the next attribute. The search finds "Font", the third
    // record, which now leads back to the first, so the chain runs in a circle of three.
    Store().GetBlockPtr(font, ForWriting)->Put(8, chain.first);
    // A name that is not in the circle makes the search go all the way round and raise the error.
    // A name met before the circle closes is still found, as the next line checks.
    EXPECT_THAT([&] { AtrFindInChain({*drawing, chain.first}, "missing"); }, RaisesDbError(DbError::ChainLoops));
    EXPECT_EQ(AtrFindInChain({*drawing, chain.first}, "font")->addr, font);
}

// The reference reads every record whole.
TEST_F(AttributesTest, TheVisibleAttributesAreThoseThatAWalkOfWholeRecordsShows) {
    ChainEnds chain;
    for (const auto& [name, visible] :
         {std::pair{"a", true}, {"hidden", false}, {"broken", true}, {"b", true}, {"c", true}, {"beyond", true}}) {
        // 60 characters spill over the 55 that fit the first block, so each text needs a second
        // one.
        TAttribRec attribute = TextAttrib(name, std::string(60, 'x'));
        attribute.visible = visible;
        attribute.display = {{1, 2, 3}, 4, 5, 6, 7};
        EXPECT_TRUE(StoreAttribAfter(*drawing, chain, chain.last, attribute));
    }
    const auto addressOf = [&](std::string_view name) { return AtrFindInChain({*drawing, chain.first}, name)->addr; };
    // One record breaks off after its head, and the chain runs into a block that is not in use after "c".
    Store().GetBlockPtr(addressOf("broken"), ForWriting)->next = {};
    // The address lies one page past the last, outside the store altogether, unlike the freed
    // block in the test of names.
    Store().GetBlockPtr(addressOf("c"), ForWriting)->Put(8, lgl_addr{Store().PageCount() + 1, 0});

    std::vector<std::string> whole;
    for (const TAttribRec& attribute : Attributes({*drawing, chain.first})) {
        if (attribute.visible) whole.push_back(attribute.name.str() + "=" + attribute.text.str());
    }
    std::vector<std::string> visible;
    ForEachVisibleAttrib(*drawing, chain.first, [&](const TAttribRec& attribute) {
        // The callback must get the display filled in, not just the name and the text.
        EXPECT_EQ(attribute.display, (AttribDisplay{{1, 2, 3}, 4, 5, 6, 7}));
        visible.push_back(attribute.name.str() + "=" + attribute.text.str());
    });
    EXPECT_EQ(visible, whole);
    // "hidden" is not visible, "broken" has lost what follows its head, and "beyond" cannot be
    // reached. The explicit list keeps the test from passing when both routes are wrong in the
    // same way.
    EXPECT_THAT(visible,
                ElementsAre("a=" + std::string(60, 'x'), "b=" + std::string(60, 'x'), "c=" + std::string(60, 'x')));
}

// What deleting an attribute reads of it: its head as the whole record gives it, and a walk along the same chain.
TEST_F(AttributesTest, TheHeadReadsAsTheWholeRecordGivesIt) {
    ChainEnds chain;
    TAttribRec article = atr_init(AttribKind::Article, "article");
    article.article = {"12345678", "ABCDEF", 200, 7, "A description of thirty chars."};
    TAttribRec shown = TextAttrib("shown", std::string(60, 's'));
    shown.visible = shown.flag = true;
    shown.colour = 130;
    TAttribRec placed = PointAttrib("placed", {1, 2, 3});
    placed.placed = true;
    for (TAttribRec attribute : {IntegerAttrib("twelve chars", -42), RealAttrib("real", 12.5), article, shown, placed,
                                 OfKind(AttribKind::LongText, TextAttrib("long", std::string(255, 'c'))),
                                 TextAttrib("broken", std::string(100, 'b')), TextAttrib("last", "")}) {
        EXPECT_TRUE(StoreAttribAfter(*drawing, chain, chain.last, attribute));
    }
    // One record breaks off after its head.
    Store().GetBlockPtr(AtrFindInChain({*drawing, chain.first}, "broken")->addr, ForWriting)->next = {};

    std::vector<lgl_addr> walked;
    // DbGetAttribHead does the reading and the next member gives the link, so the range steps from
    // head to head without fetching a value.
    for (const TAttribRec& head : ChainRange<TAttribRec>(*drawing, chain.first, DbGetAttribHead, &TAttribRec::next)) {
        SCOPED_TRACE(head.name.str());
        const TAttribRec whole = DbGetAttrib(*drawing, head.addr).value();
        EXPECT_EQ(head.kind, whole.kind);
        EXPECT_EQ(head.name, whole.name);
        EXPECT_EQ(head.next, whole.next);
        EXPECT_EQ(head.prev, whole.prev);
        EXPECT_EQ(head.flag, whole.flag);
        EXPECT_EQ(head.textLength, whole.textLength);
        // Compared only where the whole record is shown or placed. Where it is neither, the test
        // makes no demand on what the head says.
        if (whole.visible || whole.placed) {
            EXPECT_TRUE(head.visible == whole.visible && head.placed == whole.placed);
        }
        walked.push_back(head.addr);
    }
    std::vector<lgl_addr> whole;
    for (const TAttribRec& attribute : Attributes({*drawing, chain.first})) whole.push_back(attribute.addr);
    EXPECT_EQ(walked, whole);
    // Equal lists could both be empty or both end at "broken". The count shows that the walk went
    // past it to the eighth record.
    EXPECT_EQ(walked.size(), 8u);
    EXPECT_FALSE(DbGetAttribHead(*drawing, {Store().PageCount() + 1, 0}));
}

// Each record here is a copy made when it was the last of the chain, so its links are out of date
// once another is added. Updating and deleting must go by the links in the store, or the later
// attributes would drop out of the chain.
TEST_F(AttributesTest, StaleRecordsCannotBreakTheChain) {
    TAttribRec first = Add(TextAttrib("a", "short"));
    const TAttribRec second = Add(IntegerAttrib("b", 2));
    const TAttribRec third = Add(IntegerAttrib("c", 3));

    // Too long for a plain text: the update succeeds, cuts it to 80 characters and leaves a
    // message.
    first.text = std::string(100, 'x');
    EXPECT_TRUE(atr_update(first));
    EXPECT_EQ(GetErrLineText(), "100 -> More than 80 chars in atr.str");
    DelAtrFromChain(*drawing, second);
    EXPECT_THAT(Listing(*drawing), ElementsAre("a=" + std::string(80, 'x'), "c=3"));
    EXPECT_TRUE(test::IsSound(drawing));

    DelAtrFromChain(*drawing, first);
    // This copy dates from when "b" still stood before it, and "b" has been deleted since. Once
    // the last record goes, both ends of the chain must be empty again.
    DelAtrFromChain(*drawing, third);
    EXPECT_EQ(Store().heads.systemAttributes, ChainEnds{});
    EXPECT_TRUE(test::IsSound(drawing));
}

TEST_F(AttributesTest, DamageIsReportedOrPurged) {
    const TAttribRec only = Add(IntegerAttrib("a", 1));
    // The ends name a first attribute but no last one, so deleting the sole record finds that it
    // is not the last and raises an error.
    ChainEnds wrong{only.addr, {}};
    EXPECT_THAT([&] { DelAtrFromChain({drawing, wrong}, only); }, RaisesDbError(DbError::AttributeNotLast));
    EXPECT_THAT([&] { Add(atr_init(AttribKind{9})); }, RaisesDbError(DbError::InvalidAttributeKind));

    // Storing refuses an unknown kind, as the line above shows, so the bad one is written straight
    // into byte 24 of a sound record.
    Store().GetBlockPtr(Add(IntegerAttrib("bad", 2)).addr, ForWriting)->Put(24, std::uint8_t{9});
    Add(IntegerAttrib("c", 3));
    test::TestDrawing other;
    // The result is false because one record could not be copied, yet those on either side of it
    // arrive, and no message box appears.
    EXPECT_FALSE(CopyAtrChain(*drawing, *other));
    EXPECT_THAT(Listing(*other), ElementsAre("a=1", "c=3"));
    EXPECT_THAT(boxes.Boxes(), testing::IsEmpty());

    EXPECT_TRUE(PurgeBadAttribs(drawing, Store().heads.systemAttributes));
    EXPECT_THAT(Listing(*drawing), ElementsAre("a=1", "c=3"));
}

// An attribute of the same name in any case keeps its place and its spelling and takes the new
// value, even one of another kind: the integer 0 becomes the text "Ash". A ZK_o2cGTV is exempt, so
// the copy is appended beside the one already there.
TEST_F(AttributesTest, ACopyOverwritesByNameExceptForViewerViews) {
    ChainEnds source;
    AddAtrToChain({drawing, source}, TextAttrib("FINISH", "Ash"));
    AddAtrToChain({drawing, source}, IntegerAttrib("ZK_o2cGTV", 2));
    Add(IntegerAttrib("Finish", 0));
    Add(IntegerAttrib("ZK_o2cGTV", 1));
    EXPECT_TRUE(CopyAtrChain({drawing, source.first}, *drawing, SameName::Overwrite));
    EXPECT_THAT(Listing(*drawing), ElementsAre("Finish=Ash", "ZK_o2cGTV=1", "ZK_o2cGTV=2"));
}

TEST_F(AttributesTest, KeepsUpTo255RawBytes) {
    // A zero, a 255 and a trailing blank are bytes that handling them as text could drop or
    // change.
    const std::vector<std::byte> bytes{std::byte{0}, std::byte{255}, std::byte{' '}};
    EXPECT_TRUE(PutAtrBytes(*drawing, "a name that is too long", std::vector<std::byte>(255)));
    // The second call replaces the 255 bytes of the first. The name is too long to be kept whole,
    // so writing and reading must shorten it alike to meet again.
    EXPECT_TRUE(PutAtrBytes(*drawing, "a name that is too long", bytes));
    // One byte more than fits is refused with one message box, and the three bytes stored before
    // remain.
    EXPECT_FALSE(PutAtrBytes(*drawing, "a name that is too long", std::vector<std::byte>(256)));
    EXPECT_EQ(boxes.Boxes().size(), 1U);
    EXPECT_EQ(GetAtrBytes(*drawing, "a name that is too long"), bytes);
    EXPECT_EQ(GetAtrBytes(*drawing, "another"), std::nullopt);
}

TEST_F(AttributesTest, OnlyAVisibleAttributeBecomesAText) {
    TAttribRec attribute = IntegerAttrib("room", 101);
    EXPECT_FALSE(AttribToTextEntity(drawing, attribute));
    attribute.visible = true;
    attribute.colour = 5;
    attribute.display = {{1, 2, 3}, 96, 0, 0, 1};
    const TEntityRec text = AttribToTextEntity(drawing, attribute).value();
    EXPECT_EQ(text.text.content.string, "101");
    // The text lies flat: its base and its height both take the z of the display's position, which
    // is 3.
    EXPECT_TRUE(text.colour == 5 && text.text.size == 96 && text.text.baseZ == 3 && text.text.heightZ == 3);
}

TEST_F(AttributesTest, TheActiveArticlePassesToEntities) {
    const test::FreshProfile profile;
    // The profile comes first, so that the file name leads into it. The stream in the next
    // statement is a temporary that closes at the semicolon, so the file is complete before it is
    // read.
    ForceDirs(GetArticleFileName().parent_path());
    std::ofstream(GetArticleFileName()) << "WINDOWS  Glazing\r\nDOORS    Joinery and more\r\n";
    const Article door{"D100", "oak", 2, 0, "Panel door"};

    // A group that the file does not list can still be made active.
    EXPECT_TRUE(SetActArticle(drawing, "ROOF", {}, MakeActive::Yes));
    EXPECT_EQ(Vars().article.group, "ROOF");
    EXPECT_TRUE(SetActArticle(drawing, "DOORS", door, MakeActive::Yes));
    EXPECT_EQ(Vars().article, (ArticleVars{false, "DOORS", "Joinery", "Panel door", "D100.oak"}));

    TEntityRec line = InitEntity(EntityKind::Line);
    ent_add(line);
    // The empty article comes first, so that the active one has something to replace. The count of
    // 1 at the end shows that it was replaced and not added to.
    EXPECT_TRUE(SetEntArticle(line, {}));
    EXPECT_TRUE(SetEntArticleFromActive(line));
    EXPECT_EQ(GetEntArticle(GetEntityOrFail(line.addr)), door);
    EXPECT_EQ(Attributes(line).Count(), 1);
}

}  // namespace
}  // namespace zk
