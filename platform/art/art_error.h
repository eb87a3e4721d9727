// The one error the art pipeline raises: a damaged or inconsistent art or map file, or a
// symbol that code asks for and the art does not have. Each line of the message names the
// file, the symbol (or map layer and object) and the fault.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace pf::art {

class ArtError : public std::runtime_error {
  public:
    explicit ArtError(const std::string& message)
        : std::runtime_error(message), problems_{message} {}
    explicit ArtError(std::vector<std::string> problems);

    // One entry per fault found; what() joins the first few, one per line, and counts the rest.
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    std::vector<std::string> problems_;
};

// Collects every fault of a loading pass so that one error can report them all.
class Problems {
  public:
    void add(std::string problem) { list_.push_back(std::move(problem)); }
    bool empty() const { return list_.empty(); }
    size_t size() const { return list_.size(); }
    // Throws an ArtError with everything collected, if anything was.
    void throwIfAny() const;

  private:
    std::vector<std::string> list_;
};

}  // namespace pf::art
