// The sections of a DXF file, read in one pass. Entities are gathered group by group up to the next code 0, and then
// read by their kind; polylines and inserts take the vertices and attributes that follow them.
#include "fileio/dxf/reader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <span>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "base/files/file.h"
#include "base/scoped.h"
#include "base/text/strings.h"
#include "fileio/dxf/dim_style_fields.h"
#include "fileio/dxf/messages.h"
#include "fileio/dxf/read_entities.h"
#include "fileio/dxf/reader_groups.h"

namespace zk {
namespace {

struct UnitWord {
    std::string_view word;
    DxfInUnit unit;
};

constexpr UnitWord UnitWords[] = {
    {"inches", DxfInUnit::Inches},
    {"inch", DxfInUnit::Inches},
    {"feet", DxfInUnit::Feet},
    {"foot", DxfInUnit::Feet},
    {"millimetres", DxfInUnit::Millimetres},
    {"millimeters", DxfInUnit::Millimetres},
    {"centimetres", DxfInUnit::Centimetres},
    {"centimeters", DxfInUnit::Centimetres},
    {"metres", DxfInUnit::Metres},
    {"meters", DxfInUnit::Metres},
};

// Batches of entities that one thread reads while another takes them, a few batches ahead at most.
class EntityPipeline {
public:
    struct Batch {
        std::vector<DxfInEntity> entities;
        double fraction = 0;  // of the bytes that were read when the batch was put
    };

    // The reading side. Once the taking side is far behind, it waits until that has caught up half the way, unless that
    // has asked it to stop: what was put is taken all the same.
    void Put(Batch batch) {
        std::unique_lock lock(mutex_);
        if (ready_.size() >= MostAhead) changed_.wait(lock, [&] { return ready_.size() <= ResumeAhead || stop_; });
        ready_.push_back(std::move(batch));
        changed_.notify_all();
    }
    // The reading side has put its last batch.
    void Finish() {
        const std::scoped_lock lock(mutex_);
        finished_ = true;
        changed_.notify_all();
    }
    // An empty batch whose room an earlier one made. Its entities are let go here, by the reading side, which has time
    // to spare, rather than by the taking side as it gives the batch back.
    std::vector<DxfInEntity> Spare() {
        std::vector<DxfInEntity> entities;
        {
            const std::scoped_lock lock(mutex_);
            if (spare_.empty()) return {};
            entities = std::move(spare_.back());
            spare_.pop_back();
        }
        entities.clear();
        return entities;
    }

    // The taking side: the next batch, or nothing once the reading side has finished and all were taken.
    std::optional<Batch> Take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !ready_.empty() || finished_; });
        if (ready_.empty()) return std::nullopt;
        Batch batch = std::move(ready_.front());
        ready_.pop_front();
        // Only a reading side that waits for room is woken, and only once: waking it for every batch taken would cost
        // both threads a switch for each.
        if (ready_.size() == ResumeAhead) changed_.notify_all();
        return batch;
    }
    void GiveBack(std::vector<DxfInEntity> entities) {
        const std::scoped_lock lock(mutex_);
        spare_.push_back(std::move(entities));
    }
    // The reading side is to stop as soon as it can.
    void Stop() {
        const std::scoped_lock lock(mutex_);
        stop_ = true;
        changed_.notify_all();
    }
    // Looked at by the reading side between entities.
    bool Stopping() const { return stop_.load(std::memory_order_relaxed); }

private:
    // The taking side is the slower by far, so the reading side is seldom behind; but on a busy machine it may wait a
    // while for a processor, and the taking side has enough for that long before it waits too: a few megabytes.
    static constexpr std::size_t MostAhead = 32;
    static constexpr std::size_t ResumeAhead = MostAhead / 2;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Batch> ready_;
    std::vector<std::vector<DxfInEntity>> spare_;
    bool finished_ = false;
    std::atomic<bool> stop_ = false;  // set under the lock, and read without it between entities
};

constexpr std::size_t CacheLine = 64;  // bytes

// Asks for the entity's record ahead of its use. The thread that reads ahead wrote it, so that it lies in that thread's
// cache: the taking thread would otherwise wait for each of its lines in turn as the conversion comes to them.
[[gnu::always_inline]] inline void Prefetch(const DxfInEntity& entity) {
    const auto* bytes = reinterpret_cast<const char*>(&entity);
    for (std::size_t at = 0; at < sizeof(DxfInEntity); at += CacheLine) __builtin_prefetch(bytes + at);
}

// Asks for the room that the entity after the one now read will take at the back of the list, to be written. On the
// thread that reads ahead, that room was last read by the taking thread, whose cache holds its lines: each write to it
// would otherwise wait for its line to come over, where the reading of one entity gives the line time to.
[[gnu::always_inline]] inline void PrefetchRoomOfFollowing(const std::vector<DxfInEntity>& list) {
    if (list.size() + 2 > list.capacity()) return;
    const auto* room = reinterpret_cast<const char*>(list.data() + list.size() + 1);
#if defined(__x86_64__)
    // The compiler writes a write prefetch only for processors that it is told have one, and a read prefetch otherwise,
    // which leaves the line to be taken from the other thread at the write. So the instruction is written here, for
    // the processors that say they have it.
    static const bool writePrefetch = __builtin_cpu_supports("prfchw");
    if (writePrefetch) {
        for (std::size_t at = 0; at < sizeof(DxfInEntity); at += CacheLine)
            asm volatile("prefetchw %0" : : "m"(room[at]));
        return;
    }
#endif
    for (std::size_t at = 0; at < sizeof(DxfInEntity); at += CacheLine) __builtin_prefetch(room + at, 1);
}

class Reader {
public:
    Reader(std::string_view bytes, const DxfReadOptions& options)
        : groups_(bytes), options_(options), decoder_("", ""), defaults_{.anglesInRadians = options.anglesInRadians} {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    // A thread that reads ahead for entities that were never asked for is stopped.
    ~Reader() { EndReadingAhead(); }

    // Sections up to the first of the entities, whose section name is then read. The entities are then read ahead on
    // a thread of their own while the caller prepares to take them.
    Result<> ReadDefinitions() {
        Result<> read = ReadSections(true);
        if (read && atEntities_) StartReadingAhead();
        return read;
    }
    // The rest, each entity of model and paper space handed to `take`.
    Result<> ReadRest(const DxfStreamReader::Take& take);

    const DxfInFile& File() const { return result_.file; }
    bool Stopped() const { return result_.stopped; }
    int Taken() const { return taken_; }
    double Fraction() const { return ahead_ ? handedFraction_ : groups_.Fraction(); }

private:
    using Groups = std::vector<DxfGroup>;
    // Told that an entity has just been read into the back of the list, from which it may take it again.
    using Read = std::function<void()>;

    // The next group; at the end of the file an Error, since a section is open.
    Result<DxfGroup> Need() {
        // Each entity begins with the group that ended the body before it, so that one is taken the short way.
        if (std::optional<DxfGroup> back = groups_.TakeBack()) return *back;
        auto next = groups_.Next();
        if (!next) return next.error();
        if (!*next) return DxfError(groups_.Line(), GetMsg(msg::DxfEndsEarly), groups_.Binary());
        return **next;
    }

    // The groups up to the next code 0, which is left to be read. They stay valid until the next call.
    Result<const Groups*> Body() {
        body_.clear();
        const Result<bool> read = groups_.ReadBody(body_);
        if (!read) return read.error();
        if (!*read) return DxfError(groups_.Line(), GetMsg(msg::DxfEndsEarly), groups_.Binary());
        return &body_;
    }

    // The same for an entity, which the file may end after: the groups read whole up to the end of the file, or up to a
    // code there without its value, are its body, and `endedEarly_` says that the file ended.
    Result<const Groups*> EntityBody() {
        body_.clear();
        const Result<bool> read = groups_.ReadBody(body_);
        if (read && *read) return &body_;
        if (!read && !groups_.EndedAtCode()) return read.error();
        endedEarly_ = read ? DxfError(groups_.Line(), GetMsg(msg::DxfEndsEarly), groups_.Binary()) : read.error();
        return &body_;
    }

    bool KeepGoing() {
        // Reading ahead, only the thread that takes the entities asks.
        if (ahead_) return !ahead_->handedOver && !ahead_->pipeline.Stopping();
        if (!options_.keepGoing || ++sinceAsked_ < 512) return true;
        sinceAsked_ = 0;
        if (options_.keepGoing(groups_.Fraction())) return true;
        result_.stopped = true;
        return false;
    }

    Result<> ReadSections(bool stopAtEntities);
    Result<> ReadHeader();
    Result<> ReadTables();
    Result<> ReadBlocks();
    Result<> ReadObjects();
    Result<> SkipSection();
    // Reads entities until a code 0 with one of the names that end the list, which is left to be read. What waits to be
    // handed on is handed on before it returns, whatever it returns.
    Result<> ReadEntities(std::vector<DxfInEntity>& into, const Read& read,
                          std::initializer_list<std::string_view> ends);
    // Each entity is made where it is kept, at the back of `into`, rather than made apart and moved there.
    Result<> ReadEntityList(std::vector<DxfInEntity>& into, const Read& read,
                            std::initializer_list<std::string_view> ends);
    Result<> ReadFollowers(DxfInEntity& entity);
    // The entities of the section, read on a thread of their own while this one hands them on, up to the first that
    // must wait; from there on as ReadEntities reads them.
    Result<> ReadEntitiesAhead();
    // The entities from where the definitions ended, and the sections after them.
    Result<> ReadEntitiesAndSections();
    // Starts the thread that reads ahead, unless no thread can be had; then the entities are read on this one.
    void StartReadingAhead();
    // Stops that thread, if it runs, and waits for it.
    void EndReadingAhead();
    void ReadAhead();
    void ReadTableEntry(std::string_view table, const Groups& body);
    void ResolveClips(std::vector<DxfInEntity>& entities);
    // Hands on an entity of model or paper space, or keeps it, and all after it, until the file is read.
    void Deliver(DxfInEntity&& entity);
    // The same for the entity just read into the back of the batch.
    void DeliverRead();
    Result<> ReadAndDeliverEntities() {
        return ReadEntities(batch_, [this] { DeliverRead(); }, {"ENDSEC"});
    }
    bool MustWait(const DxfInEntity& entity) const;
    void HandOnBatch();
    void DeliverWaiting();

    DxfGroupReader groups_;
    const DxfReadOptions& options_;
    DxfTextDecoder decoder_;
    DxfEntityDefaults defaults_;  // from the options
    DxfReadResult result_;
    Groups body_;
    std::optional<Error> endedEarly_;  // after the body of the last entity of the file
    int sinceAsked_ = 0;
    std::unordered_map<std::string, Groups> dictionaries_;  // by handle, with their entries
    std::unordered_map<std::string, DxfInClip> filters_;
    const DxfStreamReader::Take* take_ = nullptr;
    // Entities are handed on a few at a time, so that reading and taking each run many times in a row while their code
    // is at hand. The batch keeps its room from one to the next.
    static constexpr std::size_t BatchSize = 32;
    static constexpr std::size_t AheadBatchSize = 256;  // between threads, so that they seldom wait for each other
    std::vector<DxfInEntity> batch_;
    // While a thread reads ahead. Of what the reader has, that thread alone uses the groups, the body, the decoder and
    // these; the file it only reads, as the taking thread does.
    struct Ahead {
        EntityPipeline pipeline;
        Result<> read;
        std::exception_ptr thrown;
        std::optional<DxfInEntity> waiting;  // the first entity that must wait, at which the reading ahead ended
        bool handedOver = false;
        std::map<std::string, int> skipped;
    };
    std::unique_ptr<Ahead> aheadKept_;
    std::thread reading_;
    // Both threads look at this for each entity, and neither writes it meanwhile: it shares its cache line with
    // nothing that either writes as it goes, which would take the line from the other thread each time.
    alignas(CacheLine) Ahead* ahead_ = nullptr;
    bool sawSection_ = false;
    bool inSection_ = false;
    bool atEntities_ = false;  // the name of an entities section was read, and nothing of it yet
    bool waiting_ = false;     // entities are kept until the end of the file
    // Written by the taking thread for each entity.
    alignas(CacheLine) double handedFraction_ = 0;  // of the batch that is being handed on
    int taken_ = 0;
};

// A clipped insert and a multiline look for their clip and style in a section that comes after the entities.
bool NeedsLaterSection(const DxfInEntity& entity) {
    if (const auto* insert = std::get_if<DxfInInsert>(&entity.shape)) return !insert->dictionary.empty();
    return std::holds_alternative<DxfInMLine>(entity.shape);
}

Result<> Reader::ReadSections(bool stopAtEntities) {
    DxfInFile& file = result_.file;
    file.binary = groups_.Binary();
    for (;;) {
        auto next = groups_.Next();
        if (!next) return next.error();
        if (!*next) break;
        const DxfGroup group = **next;
        if (group.code == 999) {
            if (!sawSection_ && !file.header.commentUnit) file.header.commentUnit = UnitOfComment(group.text);
            continue;
        }
        if (group.code != 0) {
            if (!sawSection_) return Error{GetMsg(msg::DxfNotDxf)};
            continue;  // stray groups between sections are passed over
        }
        if (group.text == "EOF") break;
        if (group.text != "SECTION") {
            if (!sawSection_) return Error{GetMsg(msg::DxfNotDxf)};
            continue;
        }
        sawSection_ = inSection_ = true;
        auto nameGroup = Need();
        if (!nameGroup) return nameGroup.error();
        const std::string_view name = nameGroup->text;
        Result<> read;
        if (name == "HEADER") {
            read = ReadHeader();
        } else if (name == "TABLES") {
            read = ReadTables();
        } else if (name == "BLOCKS") {
            read = ReadBlocks();
        } else if (name == "ENTITIES") {
            if (stopAtEntities) {
                atEntities_ = true;
                return {};
            }
            read = ReadAndDeliverEntities();
        } else if (name == "OBJECTS") {
            read = ReadObjects();
        } else {
            read = SkipSection();
        }
        if (!read) return read.error();
        if (result_.stopped) return {};
        auto end = Need();  // ENDSEC
        if (!end) return end.error();
        inSection_ = false;
    }
    if (!sawSection_) return Error{GetMsg(msg::DxfNotDxf)};
    if (inSection_) return DxfError(groups_.Line(), GetMsg(msg::DxfEndsEarly), groups_.Binary());
    return {};
}

Result<> Reader::ReadRest(const DxfStreamReader::Take& take) {
    take_ = &take;
    const Finally forget([this] { take_ = nullptr; });
    const Result<> read = ReadEntitiesAndSections();
    // What waited for a later section came before any damage that ends the file early, and is handed on all the same.
    DeliverWaiting();
    return read;
}

Result<> Reader::ReadEntitiesAndSections() {
    if (std::exchange(atEntities_, false)) {
        auto read = ReadEntitiesAhead();
        if (!read) return read.error();
        if (!result_.stopped) {
            auto end = Need();  // ENDSEC
            if (!end) return end.error();
            inSection_ = false;
        }
    }
    if (!result_.stopped)
        if (auto rest = ReadSections(false); !rest) return rest.error();
    return {};
}

bool Reader::MustWait(const DxfInEntity& entity) const {
    if (NeedsLaterSection(entity)) return true;
    const DxfInFile& file = result_.file;
    if (const auto* insert = std::get_if<DxfInInsert>(&entity.shape)) return !file.FindBlock(insert->block);
    if (const auto* dimension = std::get_if<DxfInDimension>(&entity.shape))
        return !dimension->block.empty() && !file.FindBlock(dimension->block);
    return false;
}

void Reader::Deliver(DxfInEntity&& entity) {
    waiting_ = waiting_ || MustWait(entity);
    if (waiting_) {
        HandOnBatch();
        result_.file.entities.push_back(std::move(entity));
        return;
    }
    batch_.push_back(std::move(entity));
    if (batch_.size() == BatchSize) HandOnBatch();
}

void Reader::DeliverRead() {
    waiting_ = waiting_ || MustWait(batch_.back());
    if (waiting_) {
        DxfInEntity entity = std::move(batch_.back());
        batch_.pop_back();
        Deliver(std::move(entity));
        return;
    }
    if (batch_.size() == BatchSize) HandOnBatch();
}

void Reader::HandOnBatch() {
    for (const DxfInEntity& entity : batch_) {
        (*take_)(entity);
        ++taken_;
    }
    batch_.clear();
}

// What waited is handed on with the clips of the file, also those of the inserts in blocks.
void Reader::DeliverWaiting() {
    DxfInFile& file = result_.file;
    for (DxfInBlock& block : file.blocks) ResolveClips(block.entities);
    ResolveClips(file.entities);
    std::vector<DxfInEntity> waiting = std::move(file.entities);
    file.entities.clear();
    for (const DxfInEntity& entity : waiting) {
        (*take_)(entity);
        ++taken_;
    }
}

void Reader::StartReadingAhead() {
    aheadKept_ = std::make_unique<Ahead>();
    ahead_ = aheadKept_.get();
    try {
        reading_ = std::thread([this] { ReadAhead(); });
    } catch (const std::system_error&) {
        ahead_ = nullptr;
        aheadKept_.reset();
    }
}

void Reader::EndReadingAhead() {
    if (!ahead_) return;
    ahead_->pipeline.Stop();
    if (reading_.joinable()) reading_.join();
    ahead_ = nullptr;
    aheadKept_.reset();
}

Result<> Reader::ReadEntitiesAhead() {
    if (!ahead_) StartReadingAhead();
    // Without a thread to spare, the entities are read here.
    if (!ahead_) return ReadAndDeliverEntities();
    Ahead& ahead = *ahead_;
    const Finally joined([&] { EndReadingAhead(); });
    while (std::optional<EntityPipeline::Batch> batch = ahead.pipeline.Take()) {
        handedFraction_ = batch->fraction;
        const std::vector<DxfInEntity>& entities = batch->entities;
        for (std::size_t i = 0; i < entities.size(); ++i) {
            if (i + 1 < entities.size()) Prefetch(entities[i + 1]);
            (*take_)(entities[i]);
            ++taken_;
        }
        ahead.pipeline.GiveBack(std::move(batch->entities));
        if (!result_.stopped && options_.keepGoing && !options_.keepGoing(batch->fraction)) {
            result_.stopped = true;
            ahead.pipeline.Stop();
        }
    }
    reading_.join();
    for (const auto& [name, count] : ahead.skipped) result_.file.skipped[name] += count;
    if (ahead.thrown) std::rethrow_exception(ahead.thrown);
    if (!ahead.read) return ahead.read.error();
    if (!ahead.waiting) return {};
    DxfInEntity waiting = std::move(*ahead.waiting);
    EndReadingAhead();
    Deliver(std::move(waiting));
    if (result_.stopped) return {};
    return ReadAndDeliverEntities();
}

// On the thread that reads ahead.
void Reader::ReadAhead() {
    Ahead& ahead = *ahead_;
    EntityPipeline::Batch batch;
    // The first batch is a short one, so that the taking thread need not wait long for its first entity.
    std::size_t batchSize = BatchSize;
    const auto put = [&] {
        batch.fraction = groups_.Fraction();
        ahead.pipeline.Put(std::move(batch));
        batch = {ahead.pipeline.Spare()};
        batchSize = AheadBatchSize;
        // Made whole at once: grown an entity at a time, it would move those it holds again and again.
        batch.entities.reserve(batchSize);
    };
    const auto read = [&] {
        if (MustWait(batch.entities.back())) {
            ahead.waiting = std::move(batch.entities.back());
            batch.entities.pop_back();
            ahead.handedOver = true;
            return;
        }
        if (batch.entities.size() == batchSize) put();
    };
    try {
        ahead.read = ReadEntityList(batch.entities, read, {"ENDSEC"});
        if (!batch.entities.empty()) put();
    } catch (...) {
        ahead.thrown = std::current_exception();
    }
    ahead.pipeline.Finish();
}

Result<> Reader::SkipSection() {
    for (;;) {
        auto group = Need();
        if (!group) return group.error();
        if (group->Is(0, "ENDSEC")) {
            groups_.PutBack(*group);
            return {};
        }
    }
}

Result<> Reader::ReadHeader() {
    DxfInHeader& header = result_.file.header;
    std::string variable;
    for (;;) {
        auto group = Need();
        if (!group) return group.error();
        if (group->code == 0) {
            groups_.PutBack(*group);
            break;
        }
        if (group->code == 9) {
            variable = group->text;
            continue;
        }
        if (variable == "$ACADVER" && group->code == 1)
            header.version = Trim(group->text);
        else if (variable == "$DWGCODEPAGE" && group->code == 3)
            header.codePage = Trim(group->text);
        else if (variable == "$INSUNITS" && group->code == 70)
            header.insertionUnits = static_cast<int>(group->integer);
        else if (variable == "$MEASUREMENT" && group->code == 70)
            header.measurement = static_cast<int>(group->integer);
        else if (variable == "$LUNITS" && group->code == 70)
            header.linearUnits = static_cast<int>(group->integer);
        else if (variable == "$CLAYER" && group->code == 8)
            header.currentLayer = group->text;
        else if (variable == "$EXTMIN" || variable == "$EXTMAX") {
            std::optional<Point>& extent = variable == "$EXTMIN" ? header.extentsMin : header.extentsMax;
            if (!extent) extent = Point{};
            if (group->code == 10) extent->x = group->real;
            if (group->code == 20) extent->y = group->real;
            if (group->code == 30) extent->z = group->real;
        }
    }
    decoder_ = DxfTextDecoder(header.version, header.codePage);
    header.currentLayer = decoder_.Decode(header.currentLayer);
    return {};
}

Result<> Reader::ReadTables() {
    std::string table;
    for (;;) {
        auto group = Need();
        if (!group) return group.error();
        if (group->Is(0, "ENDSEC")) {
            groups_.PutBack(*group);
            return {};
        }
        if (group->code != 0) continue;
        if (group->text == "TABLE") {
            auto body = Body();
            if (!body) return body.error();
            table.clear();
            for (const DxfGroup& g : **body)
                if (g.code == 2 && table.empty()) table = g.text;
            continue;
        }
        if (group->text == "ENDTAB") {
            table.clear();
            continue;
        }
        auto body = Body();
        if (!body) return body.error();
        if (group->text == table) ReadTableEntry(table, **body);
    }
}

void Reader::ReadTableEntry(std::string_view table, const Groups& body) {
    DxfInFile& file = result_.file;
    const auto text = [&](int code) {
        for (const DxfGroup& g : body)
            if (g.code == code) return decoder_.Decode(g.text);
        return std::string();
    };
    const auto find = [&](int code) -> const DxfGroup* {
        for (const DxfGroup& g : body)
            if (g.code == code) return &g;
        return nullptr;
    };
    const auto real = [&](int code, double fallback) {
        const DxfGroup* g = find(code);
        return g ? g->real : fallback;
    };
    const auto integer = [&](int code, int fallback) {
        const DxfGroup* g = find(code);
        return g ? static_cast<int>(g->integer) : fallback;
    };
    if (table == "LAYER") {
        DxfInLayer layer;
        layer.name = text(2);
        const int colour = integer(62, 7);
        layer.on = colour >= 0;
        layer.colour = std::clamp(std::abs(colour), 1, 255);
        if (const DxfGroup* rgb = find(420))
            layer.trueColour =
                Rgb{static_cast<std::uint8_t>(rgb->integer >> 16), static_cast<std::uint8_t>(rgb->integer >> 8),
                    static_cast<std::uint8_t>(rgb->integer)};
        const int flags = integer(70, 0);
        layer.frozen = (flags & 1) != 0;
        layer.locked = (flags & 4) != 0;
        if (find(6)) layer.lineType = text(6);
        if (const int weight = integer(370, DxfLineWeightDefault); weight >= 0)
            layer.lineWeight = std::min(weight, MaxDxfLineWeight);
        file.layers.push_back(std::move(layer));
    } else if (table == "LTYPE") {
        DxfInLineType type;
        type.name = text(2);
        type.description = text(3);
        for (const DxfGroup& g : body)
            if (g.code == 49) type.dashes.push_back(g.real);
        file.lineTypes.push_back(std::move(type));
    } else if (table == "STYLE") {
        DxfInTextStyle style;
        style.name = text(2);
        style.handle = text(5);
        style.font = text(3);
        style.bigFont = text(4);
        style.height = real(40, 0);
        style.widthFactor = real(41, 1);
        style.oblique = real(50, 0) * (options_.anglesInRadians ? 1 : std::numbers::pi / 180);
        style.generation = integer(71, 0);
        // A TrueType font is named by its family in the extended data, with its bold and italic bits.
        for (std::size_t i = 0; i + 1 < body.size(); ++i)
            if (body[i].code == 1000 && body[i + 1].code == 1071) {
                style.trueType = true;
                style.font = decoder_.Decode(body[i].text);
                style.italic = (body[i + 1].integer & 0x1000000) != 0;
                style.bold = (body[i + 1].integer & 0x2000000) != 0;
            }
        if (EndsWithNoCase(style.font, ".ttf") || EndsWithNoCase(style.font, ".ttc")) style.trueType = true;
        if (!style.name.empty()) file.textStyles.push_back(std::move(style));
    } else if (table == "BLOCK_RECORD") {
        if (find(5) && find(2)) file.blockRecords.emplace(text(5), text(2));
    } else if (table == "DIMSTYLE") {
        DxfInDimStyle style;
        style.name = text(2);
        for (const DimStyleCode setting : DimStyleSettingCodes()) {
            const int code = static_cast<int>(setting);
            if (const DxfGroup* g = find(code))
                SetDimStyleSetting(style, {.code = code, .real = g->real, .integer = g->integer, .text = text(code)});
        }
        style.textStyle = TextStyleName(file.textStyles, style.textStyle);
        file.dimStyles.push_back(std::move(style));
    }
}

Result<> Reader::ReadBlocks() {
    DxfInFile& file = result_.file;
    for (;;) {
        auto group = Need();
        if (!group) return group.error();
        if (group->Is(0, "ENDSEC")) {
            groups_.PutBack(*group);
            return {};
        }
        if (!group->Is(0, "BLOCK")) continue;
        auto body = Body();
        if (!body) return body.error();
        DxfInBlock block;
        block.line = group->line;
        for (const DxfGroup& g : **body) {
            switch (g.code) {
            case 2: block.name = decoder_.Decode(g.text); break;
            case 70: block.flags = static_cast<int>(g.integer); break;
            case 10: block.base.x = g.real; break;
            case 20: block.base.y = g.real; break;
            case 30: block.base.z = g.real; break;
            case 1: block.xrefPath = decoder_.Decode(g.text); break;
            default: break;
            }
        }
        const auto read = [&] {
            // A symbol is made of a block when an insert first meets it, which may be before its clips are read.
            waiting_ = waiting_ || NeedsLaterSection(block.entities.back());
        };
        if (auto entities = ReadEntities(block.entities, read, {"ENDBLK", "ENDSEC"}); !entities)
            return entities.error();
        if (result_.stopped) return {};
        auto end = Need();
        if (!end) return end.error();
        if (end->Is(0, "ENDBLK")) {
            if (auto endBody = Body(); !endBody) return endBody.error();
        } else {
            groups_.PutBack(*end);
        }
        if (block.name.empty()) continue;
        if (file.blockIndex.emplace(block.name, file.blocks.size()).second) file.blocks.push_back(std::move(block));
    }
}

Result<> Reader::ReadObjects() {
    for (;;) {
        auto group = Need();
        if (!group) return group.error();
        if (group->Is(0, "ENDSEC")) {
            groups_.PutBack(*group);
            return {};
        }
        if (group->code != 0) continue;
        const bool dictionary = group->text == "DICTIONARY";
        const bool filter = group->text == "SPATIAL_FILTER";
        const bool mlineStyle = group->text == "MLINESTYLE";
        auto body = Body();
        if (!body) return body.error();
        if (mlineStyle) result_.file.mlineStyles.push_back(ReadMLineStyle(**body, decoder_));
        if (!dictionary && !filter) continue;
        std::string handle;
        for (const DxfGroup& g : **body)
            if (g.code == 5) handle = g.text;
        if (dictionary)
            dictionaries_[handle] = **body;
        else
            filters_[handle] = ReadSpatialFilter(**body);
    }
}

// An insert is clipped by the spatial filter that its extension dictionary names under ACAD_FILTER, then SPATIAL.
void Reader::ResolveClips(std::vector<DxfInEntity>& entities) {
    const auto entry = [&](const std::string& handle, std::string_view name) -> std::string {
        const auto found = dictionaries_.find(handle);
        if (found == dictionaries_.end()) return {};
        const Groups& body = found->second;
        for (std::size_t i = 0; i + 1 < body.size(); ++i)
            if (body[i].code == 3 && body[i].text == name && (body[i + 1].code == 350 || body[i + 1].code == 360))
                return std::string(body[i + 1].text);
        return {};
    };
    for (DxfInEntity& entity : entities) {
        auto* insert = std::get_if<DxfInInsert>(&entity.shape);
        if (!insert || insert->dictionary.empty()) continue;
        const auto filter = filters_.find(entry(entry(insert->dictionary, "ACAD_FILTER"), "SPATIAL"));
        if (filter != filters_.end() && filter->second.boundary.size() >= 2) insert->clip = filter->second;
    }
}

Result<> Reader::ReadEntities(std::vector<DxfInEntity>& into, const Read& read,
                              std::initializer_list<std::string_view> ends) {
    Result<> entities = ReadEntityList(into, read, ends);
    if (take_) HandOnBatch();
    return entities;
}

// What an entity is made of, converted to it where the entity is placed: the place's emplace_back makes it there, with
// its common part read straight into it.
struct EntityToRead {
    DxfGroups body;
    const DxfTextDecoder& decoder;
    DxfInShape& shape;
    operator DxfInEntity() const { return DxfInEntity{ReadCommon(body, decoder), std::move(shape)}; }
};

struct LineToRead {
    DxfGroups body;
    const DxfTextDecoder& decoder;
    operator DxfInEntity() const { return ReadLineEntity(body, decoder); }
};

// A line that the end of the file cut off before either of its points was not read whole, where the defaults would
// make it up at the origin. Any other entity that the file ends in is left out, as its followers may be still to come.
bool HoldsBothPoints(DxfGroups line) {
    return std::ranges::all_of(std::initializer_list<int>{10, 20, 11, 21}, [line](int code) {
        return std::ranges::any_of(line, [code](const DxfGroup& group) { return group.code == code; });
    });
}

Result<> Reader::ReadEntityList(std::vector<DxfInEntity>& into, const Read& read,
                                std::initializer_list<std::string_view> ends) {
    for (;;) {
        if (!KeepGoing()) return {};
        auto head = Need();
        if (!head) return head.error();
        if (head->code != 0) continue;
        if (std::find(ends.begin(), ends.end(), head->text) != ends.end()) {
            groups_.PutBack(*head);
            return {};
        }
        PrefetchRoomOfFollowing(into);
        auto body = EntityBody();
        if (!body) return body.error();
        if (head->text == "LINE") {
            if (endedEarly_ && !HoldsBothPoints(**body)) return *std::exchange(endedEarly_, std::nullopt);
            into.emplace_back(LineToRead{**body, decoder_}).common.line = head->line;
            read();
            if (endedEarly_) return *std::exchange(endedEarly_, std::nullopt);
            continue;
        }
        std::optional<DxfInShape> shape = ReadShape(head->text, **body, decoder_, defaults_);
        if (!shape) {
            // Views and the stray ends of lists are no loss to the drawing.
            if (head->text != "VIEWPORT" && head->text != "SEQEND" && head->text != "VERTEX" && head->text != "ATTRIB")
                ++(ahead_ ? ahead_->skipped : result_.file.skipped)[std::string(head->text)];
            if (endedEarly_) return *std::exchange(endedEarly_, std::nullopt);
            continue;
        }
        DxfInEntity& entity = into.emplace_back(EntityToRead{**body, decoder_, *shape});
        entity.common.line = head->line;
        if (auto* insert = std::get_if<DxfInInsert>(&entity.shape)) insert->dictionary = ExtensionDictionary(**body);
        // One whose vertices or attributes were still to come was not read whole.
        if (endedEarly_) {
            into.pop_back();
            return *std::exchange(endedEarly_, std::nullopt);
        }
        if (auto followers = ReadFollowers(entity); !followers) {
            into.pop_back();  // as it was before the entity
            return followers.error();
        }
        read();
    }
}

// The vertices of a POLYLINE and the attributes of an INSERT, up to their SEQEND.
Result<> Reader::ReadFollowers(DxfInEntity& entity) {
    auto* polyline = std::get_if<DxfInPolyline>(&entity.shape);
    auto* insert = std::get_if<DxfInInsert>(&entity.shape);
    if (!polyline && !insert) return {};
    const std::string_view follower = polyline ? "VERTEX" : "ATTRIB";
    for (;;) {
        auto head = Need();
        if (!head) return head.error();
        if (head->code == 0 && head->text != follower && head->text != "SEQEND") {
            groups_.PutBack(*head);
            return {};
        }
        auto body = Body();
        if (!body) return body.error();
        if (head->text == "SEQEND") return {};
        if (polyline)
            polyline->vertices.push_back(ReadVertex(**body));
        else
            insert->attributes.push_back(ReadAttribute(**body, decoder_, defaults_));
    }
}

}  // namespace

std::optional<DxfInUnit> UnitOfComment(std::string_view comment) {
    const std::string lower = LowerCase(comment);
    if (lower.find("unit") == std::string::npos && lower.find("length") == std::string::npos) return std::nullopt;
    for (const UnitWord& word : UnitWords) {
        for (std::size_t at = lower.find(word.word); at != std::string::npos; at = lower.find(word.word, at + 1)) {
            const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
            const std::size_t end = at + word.word.size();
            const bool endsWord = end == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end]));
            if (startsWord && endsWord) return word.unit;
        }
    }
    return std::nullopt;
}

Result<DxfReadResult> ReadDxf(std::string_view bytes, const DxfReadOptions& options) {
    if (bytes.size() > MaxDxfFileBytes) return Error{GetMsg(msg::DxfTooLarge)};
    Reader reader(bytes, options);
    if (auto definitions = reader.ReadDefinitions(); !definitions) return definitions.error();
    std::vector<DxfInEntity> entities;
    if (auto rest = reader.ReadRest([&](const DxfInEntity& entity) { entities.push_back(entity); }); !rest)
        return rest.error();
    DxfReadResult result{reader.File(), reader.Stopped()};
    result.file.entities = std::move(entities);
    return result;
}

namespace {

// The bytes of a file, in room that is not filled before the file is read into it: a file of megabytes would be
// written twice, once with zeros. Or bytes that others hold too, which are only read.
class FileBytes {
public:
    explicit FileBytes(std::size_t size) : bytes_(std::make_unique_for_overwrite<char[]>(size)), size_(size) {}
    explicit FileBytes(std::string_view bytes) : FileBytes(bytes.size()) { std::ranges::copy(bytes, bytes_.get()); }
    explicit FileBytes(std::shared_ptr<const std::string> shared) : shared_(std::move(shared)) {}

    std::string_view View() const {
        return shared_ ? std::string_view(*shared_) : std::string_view(bytes_.get(), size_);
    }
    std::span<std::byte> Room() { return std::as_writable_bytes(std::span(bytes_.get(), size_)); }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::shared_ptr<const std::string> shared_;
};

Result<FileBytes> ReadBytes(const FilePath& name) {
    auto file = File::Open(name);
    if (!file) return file.error();
    auto size = file->Size();
    if (!size) return size.error();
    if (*size > MaxDxfFileBytes) return Error{GetMsg(msg::DxfTooLarge)};
    FileBytes bytes(*size);
    if (auto read = file->ReadAt(0, bytes.Room()); !read) return read.error();
    return bytes;
}

}  // namespace

Result<DxfReadResult> ReadDxfFile(const FilePath& name, const DxfReadOptions& options) {
    auto bytes = ReadBytes(name);
    if (!bytes) return bytes.error();
    return ReadDxf(bytes->View(), options);
}

// The bytes come first, so that the reader that points into them is made after them and goes before them.
struct DxfStreamReader::Impl {
    Impl(FileBytes fileBytes, DxfReadOptions readOptions)
        : bytes(std::move(fileBytes)), options(std::move(readOptions)), reader(bytes.View(), options) {}

    const FileBytes bytes;
    const DxfReadOptions options;
    Reader reader;
};

Result<DxfStreamReader> DxfStreamReader::Open(const FilePath& name, DxfReadOptions options) {
    auto bytes = ReadBytes(name);
    if (!bytes) return bytes.error();
    return DxfStreamReader(std::make_unique<Impl>(std::move(*bytes), std::move(options)));
}

DxfStreamReader::DxfStreamReader(std::string_view bytes, DxfReadOptions options)
    : impl_(std::make_unique<Impl>(FileBytes(bytes), std::move(options))) {}
DxfStreamReader::DxfStreamReader(std::shared_ptr<const std::string> bytes, DxfReadOptions options)
    : impl_(std::make_unique<Impl>(FileBytes(std::move(bytes)), std::move(options))) {}
DxfStreamReader::DxfStreamReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
DxfStreamReader::~DxfStreamReader() = default;
DxfStreamReader::DxfStreamReader(DxfStreamReader&&) noexcept = default;
DxfStreamReader& DxfStreamReader::operator=(DxfStreamReader&&) noexcept = default;

Result<> DxfStreamReader::ReadDefinitions() {
    if (impl_->bytes.View().size() > MaxDxfFileBytes) return Error{GetMsg(msg::DxfTooLarge)};
    return impl_->reader.ReadDefinitions();
}
const DxfInFile& DxfStreamReader::File() const { return impl_->reader.File(); }
Result<> DxfStreamReader::ReadEntities(const Take& take) { return impl_->reader.ReadRest(take); }
bool DxfStreamReader::Stopped() const { return impl_->reader.Stopped(); }
int DxfStreamReader::Entities() const { return impl_->reader.Taken(); }
double DxfStreamReader::Fraction() const { return impl_->reader.Fraction(); }

}  // namespace zk
