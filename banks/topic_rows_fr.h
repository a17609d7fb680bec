#pragma once
// The French tables of the three topic banks, in row order: row for row the
// English tables of topic_rows.h, the same questions with the same keys and
// flags, written in French.  The French edition carries them through
// banks/edition.h, which says which of them are written.

#include <span>

#include "banks/question_row.h"
#include "banks/topic_rows.h"

namespace banks::fr {

std::span<const QuestionRow> MetRows();  // météorologie
std::span<const QuestionRow> NavRows();  // navigation
std::span<const QuestionRow> GenRows();  // connaissances générales

}  // namespace banks::fr
