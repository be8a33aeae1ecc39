#pragma once
// The event source handed to every handler. Handlers only pass it on.

#include <functional>

namespace tk {

class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
};

using Notify = std::function<void(Object* Sender)>;

}  // namespace tk
