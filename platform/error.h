// The one error type of the game: readers and loaders return std::expected<T, Error>.
#pragma once

#include <expected>
#include <string>
#include <utility>

struct Error {
  std::string message;
};

inline std::unexpected<Error> Fail(std::string message) {
  return std::unexpected<Error>(Error{std::move(message)});
}
