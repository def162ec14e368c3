/*
 * Runs one named server function for a caller inside a savepoint that is kept only when the
 * function's answer is a success. `Run` first looks for a stored answer to the same request id, so
 * that a repeated request gets the earlier answer and does not act twice. Otherwise it checks what
 * the function needs, runs it, and saves the players, the session and the answer together. `Serve`
 * wraps this and turns most exceptions into results that the client can read.
 */
#include <fmt/format.h>

#include "platform/log.hpp"
#include "protocol/wire.hpp"
#include "server/admission.hpp"
#include "server/battles.hpp"
#include "server/function.hpp"
#include "server/secrets.hpp"
#include "server/services/services.hpp"
#include "server/storage/database.hpp"
#include "server/storage/kept_answers.hpp"

namespace quorvane::server {
namespace {

FunctionResult ScriptFailure(std::string_view code, std::string message) {
    return {.error = ScriptError{.code = std::string(code), .message = std::move(message)}};
}

// `Needs` is compared by order, so a function with a higher need must pass the checks of the lower
// ones too. Each condition reads as "not needed, or fulfilled".
void Admit(Call& call, Needs needs) {
    // A device that held the account and has lost it to another is told so in words.
    const bool heldItOnce = !call.session.deviceHash.empty();
    // Comes before the next check, which fails on the same condition: a session with a device hash
    // gets the wording for players, one without gets the plain error.
    Require(needs < Needs::Device || !heldItOnce || call.HoldsAccount(), BackendText::DeviceTaken);
    Validate(needs < Needs::Device || call.HoldsAccount(), "this device does not hold the account");
    if (needs >= Needs::Access) {
        Validate(!call.session.version.empty(), "the session has not been given access");
        RequireOpenTo(call.settings, call.session.version);
    }
    Validate(needs < Needs::Player || call.player.Exists(), "the account has no player yet");
}

// Tells whether a repeated request id carries the same call. Name, parameter and battle proof
// count, and a missing parameter equals an empty one. The `kept` flag is left out, so it does not
// make a repeat look like another call.
std::string CallHash(const request::ExecuteFunction& request) {
    const std::string text = fmt::format("{}:{}", request.name, request.parameter.value_or(""));
    const std::optional<request::BattleProof>& proof = request.battle;
    return Digest(proof ? fmt::format("{}:{}:{}:{}", text, proof->id, proof->inputs, proof->shown) : text);
}

bool IsKept(const request::ExecuteFunction& request) {
    return request.kept.value_or(false);
}

/// A kept call may come again from a later session, after its session's answers have been forgotten.
std::optional<StoredAnswer> StoredAnswerOf(const World& world, const Caller& caller,
                                           const request::ExecuteFunction& request) {
    std::optional<StoredAnswer> stored = Sessions::FindAnswer(world.database, caller.session, request.requestId);
    if (!stored && IsKept(request)) {
        stored = KeptAnswers::Find(world.database, caller.account.id, request.requestId);
    }
    return stored;
}

FunctionResult Run(const World& world, const Caller& caller, const request::ExecuteFunction& request,
                   std::unique_ptr<Player::Loaded>& decoded, ClaimReplay claimReplay) {
    const std::string parameter = request.parameter.value_or("");
    const std::string callHash = CallHash(request);
    // Stands before the lookup and `Admit`, so a repeat is still answered when the session no
    // longer meets the function's needs.
    if (const auto stored = StoredAnswerOf(world, caller, request)) {
        Validate(stored->callHash == callHash, "the request id belongs to another call");
        return wire::DecodeAnswer<FunctionResult>(stored->answer);
    }
    const auto function = Registry::Get().functions.find(request.name);
    Validate(function != Registry::Get().functions.end(), "there is no such function");

    // Declared first, so that it acts after the savepoint has rolled back.
    UseUpOnRefusal useUp(world, caller.account);
    Database::Savepoint savepoint(world.database);
    // The function works on a copy. The caller's session stays as it was, for the comparison that
    // decides whether a save is needed.
    Session session = caller.session;
    Call call(world, session, caller.account, Parameter(parameter), std::move(decoded), &useUp.keys);
    call.battle = request.battle;
    call.claimReplay = std::move(claimReplay);
    call.claimReplay.isClaim = function->second.claimsBattle;
    Admit(call, function->second.needs);
    const Answer answer = function->second.run(call);
    FunctionResult result = answer.Result();
    // A function can also report failure without throwing. Then nothing is saved and no answer is
    // stored, so the same request id runs anew when it comes again.
    if (answer.Succeeded()) {
        call.SavePlayers();
        if (session != caller.session) {
            Sessions::Save(world.database, session);
        }
        // Stored within the same savepoint as the effects, so that neither can last without the
        // other.
        const StoredAnswer stored{.callHash = callHash, .answer = wire::EncodeResult(result)};
        Sessions::KeepAnswer(world.database, session, request.requestId, stored, world.now,
                             std::chrono::minutes{world.settings.answerMinutes}, world.settings.answersPerSession);
        if (IsKept(request)) {
            KeptAnswers::Keep(world.database, caller.account.id, request.requestId, stored, world.now);
        }
        savepoint.Keep();
        // After a success there must be nothing left for `useUp` to act on when it goes out of
        // scope.
        useUp.keys.clear();
    }
    // Gives the loaded player back through the caller's pointer, whatever the answer was; an
    // exception skips this.
    decoded = std::move(call.player).HandOn();
    return result;
}

}  // namespace

FunctionResult Serve(const World& world, Caller& caller, const request::ExecuteFunction& request,
                     std::unique_ptr<Player::Loaded>& decoded, ClaimReplay claimReplay) {
    try {
        return Run(world, caller, request, decoded, std::move(claimReplay));
    } catch (const Refusal& refusal) {
        // By now `Run` has unwound: the savepoint is rolled back and `useUp` has acted.
        return refusal.answer.Result();
    } catch (const BadRequest& problem) {
        return ScriptFailure(BackendText::RequestError, problem.what());
    } catch (const StorageError&) {
        // This and the next handler must stand before the one for `std::exception`, which would
        // otherwise answer for whatever derives from it. Both leave the decision to the caller of
        // `Serve`.
        throw;
    } catch (const ReplayNeeded&) {
        throw;
    } catch (const std::exception& problem) {
        // The details go to the log only, while the client gets a fixed text.
        Log::Failure(fmt::format("The server function {:?}", request.name), problem);
        return ScriptFailure(BackendText::InternalError, "the function failed");
    }
}

}  // namespace quorvane::server
