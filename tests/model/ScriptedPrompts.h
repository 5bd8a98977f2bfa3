#pragma once
// A scripted stand-in for the user: records the messages and beeps it is shown and answers
// the questions and file dialogs from queues. A question with no answer left fails the test.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Family.h"
#include "model/UserPrompts.h"

namespace talvikko::test {

struct Shown {
  int message;
  bool beep;
  friend bool operator==(const Shown&, const Shown&) = default;
};

class ScriptedPrompts : public UserPrompts {
 public:
  // Answers, taken from the front.
  std::deque<bool> useMarriage;
  std::deque<std::optional<std::string>> openChoices;
  std::deque<std::optional<std::string>> saveChoices;
  std::deque<SaveAnswer> saveQuestion;

  // What happened.
  std::vector<Shown> shown;
  int beeps = 0;
  std::vector<int> familiesOffered;  // the numbers of the families asked about
  std::vector<std::string> patterns;
  std::vector<std::string> saveInitials;
  int saveQuestionsAsked = 0;

  void Beep() override { ++beeps; }
  void ShowMessage(int k, bool beep) override { shown.push_back({k, beep}); }
  bool UseMarriage(const Family& family) override {
    familiesOffered.push_back(family.number());
    return Next(useMarriage, false);
  }
  std::optional<std::string> ChooseFileToOpen(std::string_view pattern) override {
    patterns.emplace_back(pattern);
    return Next(openChoices, std::optional<std::string>());
  }
  std::optional<std::string> ChooseFileToSave(std::string_view pattern, std::string_view initial) override {
    patterns.emplace_back(pattern);
    saveInitials.emplace_back(initial);
    return Next(saveChoices, std::optional<std::string>());
  }
  SaveAnswer AskSaveChanges() override {
    ++saveQuestionsAsked;
    return Next(saveQuestion, SaveAnswer::kCancel);
  }

 private:
  template <class T>
  static T Next(std::deque<T>& answers, T fallback) {
    if (answers.empty()) {
      ADD_FAILURE() << "the user was asked a question the test did not expect";
      return fallback;
    }
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
};

}  // namespace talvikko::test
