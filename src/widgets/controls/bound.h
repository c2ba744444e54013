// How a control shows and edits a field of a dialog's model.
#pragma once

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace zk {

// A variable of any type that converts to and from T, which must outlive the control; or a pair of functions.
template <class T>
struct Binding {
    template <class Field>
    requires(!std::is_same_v<std::remove_const_t<Field>, Binding>) Binding(Field& field)
        : get([&field] { return T(field); }), set([&field](const T& value) { field = Field(value); }) {}
    Binding(std::function<T()> getter, std::function<void(const T&)> setter)
        : get(std::move(getter)), set(std::move(setter)) {}

    std::function<T()> get;
    std::function<void(const T&)> set;
};

class BoundControl {
public:
    virtual ~BoundControl() = default;

    // Shows the field again, after the model has changed.
    virtual void Reload() = 0;
    // Takes what has been typed, as leaving the control would.
    virtual void Commit() {}

    std::function<void()> onChange;  // by the user; the field has its new value by then

protected:
    // Tells `onChange`, and then the dialog.
    void ReportChange();
};

template <class T>
class Bound : public BoundControl {
public:
    virtual T Value() const = 0;
    // Only shows it: neither the field nor `onChange` hears of that.
    virtual void SetValue(const T& value) = 0;

    void BindValue(Binding<T> field) {
        field_ = std::move(field);
        Reload();
    }

    void Reload() override {
        if (field_) SetValue(field_->get());
    }

protected:
    void StoreBound() {
        if (field_) field_->set(Value());
        ReportChange();
    }

private:
    std::optional<Binding<T>> field_;
};

// For all the bound controls inside a widget.
void ReloadControls(QWidget& parent);
void CommitControls(QWidget& parent);

}  // namespace zk
