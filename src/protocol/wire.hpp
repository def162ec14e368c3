/*
 * Turns the described structs into JSON and back, with the choice of form made from the type at
 * compile time. Write and Read mirror each other branch by branch, so a change to one needs the
 * same change in the other. A request goes through EncodeRequest; its answer comes from
 * EncodeResult or EncodeError and is taken apart by DecodeAnswer. A type joins in by a describe
 * line below, and its member types must fit one of the branches.
 */
#pragma once

// The JSON form of requests and answers:
//   {"service": "...", "token": "...", "body": {...}}  ->  {"result": ...}  or  {"error": {...}}
// Only the two ends of the wire include this header.

#include <concepts>
#include <utility>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "protocol/messages.hpp"
#include "protocol/requests.hpp"

namespace quorvane {
// The names in these lists are the names on the wire, so renaming an enumerator or a member
// changes the protocol. A member left out of its list is neither written nor read.
BOOST_DESCRIBE_ENUM(BackendError::Code, Unreachable, ServerFault, BadRequest, NotSignedIn, WrongCredentials,
                    TooManyAttempts, Banned, EmailNotAvailable, AlreadyLinked, NameNotAvailable, NotFound, DiskFull,
                    CannotWrite, UntrustedServer, CannotRead, DeviceTaken, ReadOnlyDisk, DiskFails)
BOOST_DESCRIBE_STRUCT(BackendError, (), (code, message, details))
BOOST_DESCRIBE_STRUCT(Acknowledgement, (), ())
BOOST_DESCRIBE_STRUCT(LoginResult, (), (accountId, newlyCreated, token))
BOOST_DESCRIBE_STRUCT(AccountInfo, (), (accountId, displayName, email))
BOOST_DESCRIBE_STRUCT(CurrencyBalance, (), (amount, nextRecharge))
BOOST_DESCRIBE_STRUCT(LeaderboardEntry, (), (accountId, displayName, value, position))
BOOST_DESCRIBE_STRUCT(ScriptError, (), (code, message))
BOOST_DESCRIBE_STRUCT(FunctionResult, (), (error, logs, result))
}  // namespace quorvane

namespace quorvane::request {
// Requests without fields are described as well: that sends them to the struct branch, which
// writes {}.
BOOST_DESCRIBE_STRUCT(Ping, (), ())
BOOST_DESCRIBE_STRUCT(LoginWithCustomId, (), (customId))
BOOST_DESCRIBE_STRUCT(LoginWithGameServices, (), (serverAuthCode))
BOOST_DESCRIBE_STRUCT(LoginWithEmail, (), (email, password))
BOOST_DESCRIBE_STRUCT(LinkEmail, (), (userName, email, password))
BOOST_DESCRIBE_STRUCT(SetDisplayName, (), (name))
BOOST_DESCRIBE_STRUCT(GetAccountInfo, (), ())
BOOST_DESCRIBE_STRUCT(GetTitleData, (), ())
BOOST_DESCRIBE_STRUCT(GetUserData, (), (accountId))
BOOST_DESCRIBE_STRUCT(GetCurrencies, (), ())
BOOST_DESCRIBE_STRUCT(GetLeaderboard, (), (name, start, count))
BOOST_DESCRIBE_STRUCT(GetLeaderboardAroundPlayer, (), (name, count))
BOOST_DESCRIBE_STRUCT(BattleProof, (), (id, inputs, shown))
BOOST_DESCRIBE_STRUCT(ExecuteFunction, (), (requestId, name, parameter, battle, kept))
}  // namespace quorvane::request

namespace quorvane::wire {

using Json = nlohmann::json;

// A type without a value_type makes the concept false instead of failing to compile. A std::string
// has one, but is neither an optional nor a vector, so it reaches the last branch of Write and
// Read.
template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <typename T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <typename T>
concept Map = requires { typename T::mapped_type; };
// Public members only, without those inherited from a base.
template <typename T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public>;

/// Throws the BadRequest failure that names `field` unless it is valid.
void Expect(bool valid, std::string_view field);

/// The member of an object; null when there is none.
const Json& Member(const Json& object, std::string_view name);

/// Throws a BadRequest failure for malformed JSON or UTF-8.
Json Parse(std::string_view text);

/// Throws a BadRequest failure for malformed UTF-8.
std::string Dump(const Json& json);

// Calls itself for whatever the value contains, down to plain numbers, booleans and texts. An
// empty optional is written as null, not left out.
template <typename T>
Json Write(const T& value) {
    if constexpr (Optional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (List<T>) {
        // Made an array from the start: a default Json is null, and Read would refuse that for an
        // empty list.
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(Write(element));
        }
        return array;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) {
            object[key] = Write(element);
        }
        return object;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        Json object = Json::object();
        // Visits the described members one by one; each descriptor carries the member's name and a
        // pointer to it.
        boost::mp11::mp_for_each<Members<T>>([&](auto member) { object[member.name] = Write(value.*member.pointer); });
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return boost::describe::enum_to_string(value, "");
    } else if constexpr (std::same_as<T, UtcTime>) {
        // The bare count of UtcTime's own ticks. Both ends must share that duration, since the
        // unit is not sent.
        return value.time_since_epoch().count();
    } else {
        return value;
    }
}

/// Reads strictly: a missing value, a wrong type or a number that is negative or too large is a BadRequest failure.
template <typename T>
T Read(const Json& json, std::string_view field) {
    // What an optional keeps when the JSON value is null or missing.
    T value{};
    if constexpr (Optional<T>) {
        if (!json.is_null()) {
            value = Read<typename T::value_type>(json, field);
        }
    } else if constexpr (List<T>) {
        Expect(json.is_array(), field);
        for (const Json& element : json) {
            value.push_back(Read<typename T::value_type>(element, field));
        }
    } else if constexpr (Map<T>) {
        Expect(json.is_object(), field);
        for (const auto& item : json.items()) {
            value.emplace(item.key(), Read<typename T::mapped_type>(item.value(), field));
        }
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        Expect(json.is_object(), field);
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            using Field = std::remove_reference_t<decltype(value.*member.pointer)>;
            // A missing member arrives as null. The failure names the innermost field: a bad id
            // within a battle is reported as "id", not "battle". Members of the JSON that the
            // struct lacks are ignored.
            value.*member.pointer = Read<Field>(Member(json, member.name), member.name);
        });
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerators travel by name, so their order may change freely, but a name unknown to this
        // end is refused.
        Expect(boost::describe::enum_from_string(Read<std::string>(json, field).c_str(), value), field);
    } else if constexpr (std::same_as<T, UtcTime>) {
        // Goes through the integer branch, so a time before the epoch, being negative, is refused.
        value = T{UtcTime::duration{Read<std::int64_t>(json, field)}};
    } else if constexpr (std::same_as<T, bool>) {
        // Must come before the integer branch, because bool is an integral type too. The number 1
        // is not taken for true.
        Expect(json.is_boolean(), field);
        value = json.get<bool>();
    } else if constexpr (std::integral<T>) {
        // The parser marks only integers without a minus sign as unsigned, so -1 and 1.0 both
        // fail. The range check comes before the narrowing: for a 32-bit int, 2147483647 passes
        // and 2147483648 is refused. A Json that Write made from an int counts as signed until it
        // has gone through text.
        Expect(json.is_number_unsigned() && std::in_range<T>(json.get<std::uint64_t>()), field);
        value = json.get<T>();
    } else {
        Expect(json.is_string(), field);
        value = json.get<T>();
    }
    return value;
}

// The service name comes from the request's type, and the token is written even when it is empty.
template <typename Request>
std::string EncodeRequest(const Request& request, std::string_view token) {
    return Dump({{"service", Request::Service}, {"token", token}, {"body", Write(request)}});
}

// Writes no "error" member, which is how ResultOf tells a result from a failure.
template <typename Response>
std::string EncodeResult(const Response& response) {
    return Dump({{"result", Write(response)}});
}

std::string EncodeError(const BackendError& error);

/// The result of an encoded answer; throws the answer's error as a BackendFailure.
Json ResultOf(std::string_view answer);

// An encoded error throws before any Response is read. A script error does not throw: it lies
// inside the FunctionResult and is the caller's to check.
template <typename Response>
Response DecodeAnswer(std::string_view answer) {
    return Read<Response>(ResultOf(answer), "result");
}

}  // namespace quorvane::wire
