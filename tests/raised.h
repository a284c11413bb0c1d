// The run-time error code an action raises, or 0 when it raises none.
#pragma once
#include "rules/errors.h"

namespace scenario {

int raised_code(auto action) {
    try {
        action();
    } catch (const tavlor::RunTimeError& e) {
        return e.code;
    }
    return 0;
}

}  // namespace scenario
