#pragma once
// The table of a script's public operations by name: what scene buttons
// and the driver's `call` reach. One plain table per class, e.g.
//
//   const OperationTable& GameManager::operations() const {
//       static const auto table = makeOperations<GameManager>({
//           {"StartOk", &GameManager::StartOk},
//           {"SelectCar", &GameManager::SelectCar},      // takes an int
//           {"SuccessWait", &GameManager::SuccessWait},  // a timed sequence
//       });
//       return table;
//   }
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Sequence.h"

namespace bc {

class Component;

struct Operation {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, int)> invoke;
};

using OperationTable = std::vector<Operation>;

template <class T>
struct OperationEntry {
    std::string name;
    bool takesInt;
    std::function<void(Component&, int)> invoke;

    OperationEntry(std::string n, void (T::*fn)())
        : name(std::move(n)), takesInt(false), invoke([fn](Component& c, int) { (static_cast<T&>(c).*fn)(); }) {}
    OperationEntry(std::string n, void (T::*fn)(int))
        : name(std::move(n)), takesInt(true), invoke([fn](Component& c, int a) { (static_cast<T&>(c).*fn)(a); }) {}
    OperationEntry(std::string n, Sequence (T::*fn)())
        : name(std::move(n)), takesInt(false), invoke([fn](Component& c, int) {
              T& t = static_cast<T&>(c);
              t.startSequence((t.*fn)());
          }) {}
    OperationEntry(std::string n, Sequence (T::*fn)(int))
        : name(std::move(n)), takesInt(true), invoke([fn](Component& c, int a) {
              T& t = static_cast<T&>(c);
              t.startSequence((t.*fn)(a));
          }) {}
};

template <class T>
OperationTable makeOperations(std::initializer_list<OperationEntry<T>> entries) {
    OperationTable table;
    for (const auto& e : entries) table.push_back(Operation{e.name, e.takesInt, e.invoke});
    return table;
}

const Operation* findOperation(const OperationTable& table, std::string_view name);

}  // namespace bc
