// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// What kind of failure an operation met, so that a caller decides what to
// do from the kind, never from whether a message is empty.
enum class FailureKind {
    // The user answered no to a question on the way: already told, nothing
    // more to say.
    Declined,
    // The operation gave itself up, for a reason its caller knows (a write
    // whose content stopped it).
    Abandoned,
    // The file holds more than the operation takes.
    TooLarge,
    // The system could not read or write the file.
    InputOutput,
    // The bytes are not in the encoding they claim, or the text holds a
    // character the file's encoding cannot store.
    Encoding,
    // The content is not what it should be (a keyboard file without a line).
    Invalid,
};

// The error side of a Result: the kind, and the message for the user
// (empty for Declined; for Abandoned, what else the operation has to say).
struct Failure {
    FailureKind kind;
    QString message;
};

// The outcome of an operation that can fail (reading a file, writing one,
// loading a document or a layout): either its value or what went wrong,
// never both. Every fallible operation answers in this one shape, so a
// caller always asks `ok()` and then takes `value()` or `error()`.
//
// The error is a Failure unless the operation says otherwise (a failure to
// encode names the character and where it stands). A function that returns
// a failure's message does not also show it: its caller does, or passes it
// on.
template <typename T, typename E = Failure>
class Result
{
public:
    Result(T value)
        : state_(std::in_place_index<0>, std::move(value))
    {
    }
    static Result failure(E error) { return Result(std::in_place_index<1>, std::move(error)); }
    static Result failure(FailureKind kind, QString message = {})
        requires std::is_same_v<E, Failure>
    {
        return failure(Failure{kind, std::move(message)});
    }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<0>(state_); }
    T &value() & { return std::get<0>(state_); }
    T &&value() && { return std::get<0>(std::move(state_)); }
    const E &error() const { return std::get<1>(state_); }

private:
    template <std::size_t I, typename V>
    Result(std::in_place_index_t<I> index, V &&v)
        : state_(index, std::forward<V>(v))
    {
    }
    std::variant<T, E> state_;
};

// The same for an operation that gives nothing back when it succeeds.
template <typename E>
class Result<void, E>
{
public:
    Result() = default;
    static Result failure(E error)
    {
        Result result;
        result.error_ = std::move(error);
        return result;
    }
    static Result failure(FailureKind kind, QString message = {})
        requires std::is_same_v<E, Failure>
    {
        return failure(Failure{kind, std::move(message)});
    }

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const E &error() const { return *error_; }

private:
    std::optional<E> error_;
};
