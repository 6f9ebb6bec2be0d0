#pragma once

#include "failure.h"
#include "numbers.h"
#include "warning.h"

#include <optional>
#include <string>
#include <vector>

namespace marivo {

// The two windows of each calculator.
enum class Twin { German, English };

// Whether a Calculate adds what goes beyond the calculator's specified steps (warnings and the
// like). Without them it is the reference the additions are held to: with them, its writes to
// the specified controls, their order, its values and its failure stay exactly the same.
enum class Additions { On, Off };

// One text written into a control by a Calculate handler, in the order of writing.
struct ControlWrite {
    std::string control;
    std::string text;
};

struct FailureInfo {
    FailureKind kind;
    std::string message; // without the error box's full stop
    // The control whose entry is at fault (a text that is no number, a value outside a model's
    // range); empty for a failure of no single field.
    std::string field = {};
};

// What a window's Calculate does: the texts it writes, in order, and, where it stops early,
// why. On a failure `shown` holds only what was written before the failing step and
// `values` is empty. `warnings` come with `values` alone and change none of the writes.
template <class Result> struct CalcOutcome {
    std::vector<ControlWrite> shown;
    std::optional<Result> values;
    std::optional<FailureInfo> failure;
    std::vector<Warning> warnings;

    void Write(std::string control, std::string text) {
        shown.push_back({std::move(control), std::move(text)});
    }

    // Reads the text of the control `field` as a number; if it is none, the failure names
    // the field so that the window can take the user back to it.
    Real Read(const char* field, std::string_view text, DecimalSeparator sep) {
        reading_ = field;
        const Real value = ParseNumber(text, sep);
        reading_ = nullptr;
        return value;
    }

    // Runs `body`, recording a calculation failure instead of letting it escape.
    template <class Body> CalcOutcome& Run(Body&& body) {
        try {
            body(*this);
        } catch (const CalcFailure& f) {
            values.reset();
            warnings.clear();
            failure = FailureInfo{f.kind(), f.message(), f.field()};
            if (f.kind() == FailureKind::NumberError && reading_)
                failure->field = reading_;
        }
        reading_ = nullptr;
        return *this;
    }

private:
    const char* reading_ = nullptr;
};

} // namespace marivo
