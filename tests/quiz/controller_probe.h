/*
 * Gives tests a way to read controller fields that the widgets do not show. Each accessor is
 * static, takes a const controller and returns one field unchanged, so reading has no effect on
 * the quiz. Banks and the history come back by reference, which lets tests compare bank addresses
 * and follow later draws.
 */
#pragma once
// Read-only access to the controller's private state, for tests only.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "quiz/REDOdavGameCtrler.h"

namespace quiz {

struct ControllerProbe {
  static int32_t RandomNumber(const REDOdavGameCtrler& c) { return c.RandomNumber; }
  static int32_t ActiveArrayLength(const REDOdavGameCtrler& c) { return c.ActiveArrayLength; }
  // Null until start-up has run; afterwards it can be compared with the addresses of the four
  // banks below.
  static const banks::QuestionBank* ActiveArray(const REDOdavGameCtrler& c) {
    return c.ActiveArray;
  }
  // Empty until the first answer tap. The view does not own its characters.
  static std::optional<std::string_view> UserSubmittedAnswer(const REDOdavGameCtrler& c) {
    return c.UserSubmittedAnswer;
  }
  static bool AnswerisCorrect(const REDOdavGameCtrler& c) { return c.AnswerisCorrect; }
  // This is the live list, so copy it to keep an earlier state.
  static const std::vector<int32_t>& History(const REDOdavGameCtrler& c) {
    return c.RandomNumbersCalledList;
  }
  static const banks::QuestionBank& Met(const REDOdavGameCtrler& c) { return c.MetArray; }
  static const banks::QuestionBank& Nav(const REDOdavGameCtrler& c) { return c.NavArray; }
  static const banks::QuestionBank& Gen(const REDOdavGameCtrler& c) { return c.GenArray; }
  static const banks::QuestionBank& All(const REDOdavGameCtrler& c) { return c.AllTopicsArray; }
  static Color32 DefaultButtonColor(const REDOdavGameCtrler& c) { return c.DefaultButtonColor; }
  static Color32 DarkGreen(const REDOdavGameCtrler& c) { return c.DarkGreen; }
  static Color32 LightGreen(const REDOdavGameCtrler& c) { return c.LightGreen; }
  static Color32 DarkRed(const REDOdavGameCtrler& c) { return c.DarkRed; }
  static Color32 LightRed(const REDOdavGameCtrler& c) { return c.LightRed; }
};

}  // namespace quiz
