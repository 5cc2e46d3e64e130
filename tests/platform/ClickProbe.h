#pragma once
// A scene script for the UI and timeline tests: its operations write what
// they were called with into a list, so a test sees which bindings ran and
// in which order.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace bc {

class ClickProbe : public Behaviour {
public:
    std::vector<std::string> calls;

    const char* typeName() const override { return "ClickProbe"; }
    unsigned hooks() const override { return 0; }
    const OperationTable& operations() const override {
        static const auto table = makeOperations<ClickProbe>({
            {"Ping", &ClickProbe::Ping},
            {"Pick", &ClickProbe::Pick},
        });
        return table;
    }

    void Ping() { calls.push_back("Ping"); }
    void Pick(int n) { calls.push_back("Pick " + std::to_string(n)); }
};

}  // namespace bc
