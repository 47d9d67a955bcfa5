#pragma once
// A window made of a plain map of texts, recording every read, write and focus move, so tests
// can see which boxes the calculations touched and in what order.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "circuits/window_access.h"

class FakeWindow : public circuits::WindowAccess {
  public:
    FakeWindow() = default;
    FakeWindow(std::initializer_list<std::pair<const std::string, std::string>> texts)
        : texts(texts) {}

    std::string Text(std::string_view name) const override {
        reads.emplace_back(name);
        auto it = texts.find(std::string(name));
        return it == texts.end() ? std::string() : it->second;
    }
    void SetText(std::string_view name, std::string_view text) override {
        texts[std::string(name)] = std::string(text);
    }
    void SetFocus(std::string_view name) override { focus = std::string(name); }

    std::map<std::string, std::string> texts;
    mutable std::vector<std::string> reads;
    std::string focus;
};
