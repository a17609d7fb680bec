#pragma once
// The faults a handler can meet, and the one boundary where hosts catch them.
//
// A handler that meets an unbound widget or a cell outside its bank stops at
// that step; the steps it finished stay in effect.  Hosts run every handler
// through RunHandler, which turns the fault into one error line, so the next
// tap works normally.

#include <functional>
#include <stdexcept>
#include <string>

#include "quiz/platform.h"

namespace quiz {

// A widget reference that the scene left unbound was used.
class UnboundWidget : public std::logic_error {
 public:
  explicit UnboundWidget(const std::string& field)
      : std::logic_error("widget reference " + field + " is not bound"), field_(field) {}
  const std::string& Field() const { return field_; }

 private:
  std::string field_;
};

// A step that needs an active bank ran before one was made active.
class NoActiveBank : public std::logic_error {
 public:
  NoActiveBank() : std::logic_error("no question bank is active yet") {}
};

// Runs `handler`; a fault it throws becomes one line on log.Error naming
// `handler_name`.  Returns whether the handler ran to completion.
bool RunHandler(std::string_view handler_name, const std::function<void()>& handler, DebugLog& log);

}  // namespace quiz
