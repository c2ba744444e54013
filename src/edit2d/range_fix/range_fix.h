// The coordinate range fix: walks every entity of a drawing and stops at each that has a coordinate or size beyond a
// range, so that the user can correct those fields, replace them with a default or delete the entity. It repairs
// drawings with runaway coordinates, on locked layers too. Its window is in ui/range_fix_dialog.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/scoped.h"
#include "edit2d/range_fix/range_fields.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"

namespace zk {

class Drawing;

class CoordinateRangeFix : Pinned {
public:
    // A row of the list as it shows.
    struct Row {
        std::string name;
        std::string value;
        bool readOnly = false;
    };

    // Begins the walk with the range of the edits.
    explicit CoordinateRangeFix(Drawing& drawing);

    // The three edits, as typed. Leaving one reads it; one that does not read as a distance shows 0.
    std::string minimumText = "-1000000";
    std::string maximumText = "1000000";
    std::string defaultText = "0";
    void LeaveMinimum();
    void LeaveMaximum();
    // As the window has always had it, leaving the default reads the minimum again; the default is read when applied.
    void LeaveDefault() { LeaveMinimum(); }

    // "Re-Start": from the first entity, with the range of the edits.
    void Restart();
    // "Next" writes the edits of this entity; "Delete & Next" deletes it. Both go on to the next entity out of range.
    void Next() { NextOutOfRange(false); }
    void DeleteAndNext() { NextOutOfRange(true); }
    // Puts the default into every field of this entity, and goes on.
    void ReplaceAllAndNext();
    // The same for every entity out of range, to the end.
    void FixAll();
    // The user typed into a cell. Answers what the cell shows afterwards.
    std::string EditCell(std::size_t row, std::string_view text);
    // Measures the layers again when anything was changed. Edits of the entity in view are dropped.
    void Close();

    const std::vector<Row>& Rows() const { return rows_; }
    const std::string& Caption() const { return caption_; }
    const std::string& LayerText() const { return layerText_; }
    bool NextEnabled() const { return nextEnabled_; }
    bool RestartEnabled() const { return restartEnabled_; }
    int UpdatedCount() const { return count_; }

private:
    void NextOutOfRange(bool deleteCurrent);
    void ApplyFieldEdits();
    bool ListOutOfRangeFields();
    void ClearList();
    // The field of a row, which is not read-only.
    void SetFromText(std::size_t row, std::string_view text, bool byUser);
    double Distance(std::string_view text) const;

    Drawing& drawing_;
    double minimum_ = 0;
    double maximum_ = 0;
    TModeRec mode_;
    lgl_addr next_;
    TEntityRec current_;
    std::vector<RangeField> fields_;  // point into current_
    std::vector<Row> rows_;
    std::string caption_ = "FZMinMax";
    std::string layerText_ = "LblLayer";
    int count_ = 0;
    bool updated_ = false;
    bool nextEnabled_ = false;
    bool restartEnabled_ = false;
};

}  // namespace zk
