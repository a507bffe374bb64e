// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// The outcome of an operation that can fail (reading a file, writing one,
// loading a document or a layout): either its value or what went wrong,
// never both. Every fallible operation answers in this one shape, so a
// caller always asks `ok()` and then takes `value()` or `error()`.
//
// The error is a message for the user unless the operation says otherwise
// (a failure to encode names the character and where it stands).
template <typename T, typename E = QString>
class Result
{
public:
    Result(T value)
        : state_(std::in_place_index<0>, std::move(value))
    {
    }
    static Result failure(E error) { return Result(std::in_place_index<1>, std::move(error)); }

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

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const E &error() const { return *error_; }

private:
    std::optional<E> error_;
};
