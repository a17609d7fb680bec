/*
 * Calls a handler and turns a std::exception it throws into one error line and false; other thrown
 * types pass through.
 */
#include "quiz/faults.h"

#include <exception>

namespace quiz {

bool RunHandler(std::string_view handler_name, const std::function<void()>& handler,
                DebugLog& log) {
  try {
    handler();
    return true;
  } catch (const std::exception& fault) {
    log.Error(std::string(handler_name) + " stopped: " + fault.what());
    return false;
  }
}

}  // namespace quiz
