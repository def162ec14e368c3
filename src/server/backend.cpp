#include "server/backend.hpp"

#include <algorithm>
#include <array>
#include <future>
#include <utility>

#include "platform/files.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "protocol/wire.hpp"
#include "server/battles.hpp"
#include "server/content.hpp"
#include "server/player.hpp"
#include "server/registry.hpp"
#include "server/resets.hpp"
#include "server/secrets.hpp"
#include "server/seeding.hpp"
#include "server/services/client_address.hpp"
#include "server/services/devices.hpp"
#include "server/services/services.hpp"
#include "server/storage/logs.hpp"
#include "server/storage/records.hpp"

namespace quorvane::server {
namespace {

using Code = BackendError::Code;

/// An address may stand for several players, so its warnings are limited less than one session's.
constexpr int AddressRepeatsPerSession = 4;

/// Checked in place of an unknown address's hash, so that the time of the answer does not tell who has an account.
const std::string& DecoyHash() {
    static const std::string Hash = HashPassword(RandomToken(16));
    return Hash;
}

/// A claim whose transaction finds no replay of its battle asks for one outside the queue and is tried again, this many
/// times in all; at the last try it is refused without one.
constexpr int MostClaimTries = 3;

/// The caller's player decoded on this thread from the records last noted for its session, or null.
std::unique_ptr<Player::Loaded> DecodeAhead(RecentRecords& recent, std::string_view token, const Tables& tables) {
    std::optional<RecentRecords::Noted> noted = recent.OfSession(token);
    if (!noted) {
        return nullptr;
    }
    try {
        std::unique_ptr<Player::Loaded> decoded = Player::DecodeWithCopies(std::move(noted->texts), tables);
        decoded->stamp = noted->stamp;
        return decoded;
    } catch (const std::exception&) {
        // The transaction decodes the stored records again and reports what is wrong with them.
        return nullptr;
    }
}

/// The functions that store what the game reports of itself.
bool IsReport(std::string_view function) {
    return function == "LogSaving" || function == "ErrorCount";
}

}  // namespace

BackendError Backend::StorageFault(const StorageError& problem) const {
    using enum StorageError::Kind;
    if (!tellsStorageFaults_ || problem.GetKind() == Other) {
        return {.code = Code::ServerFault, .message = "The server could not carry out the request"};
    }
    static constexpr std::array<std::pair<StorageError::Kind, Code>, 5> Codes{{{DiskFull, Code::DiskFull},
                                                                               {CannotWrite, Code::CannotWrite},
                                                                               {CannotRead, Code::CannotRead},
                                                                               {ReadOnlyDisk, Code::ReadOnlyDisk},
                                                                               {DiskFails, Code::DiskFails}}};
    const auto* const found = std::ranges::find(Codes, problem.GetKind(), &std::pair<StorageError::Kind, Code>::first);
    return {.code = found->second, .message = problem.what(), .details = problem.Folder().string()};
}

struct Backend::Envelope {
    std::string token;
    std::string peer;
};

std::function<bool(const World&)> Backend::AccountGateFor(const std::string& peer) {
    return [this, key = LimitKey(peer)](const World& world) {
        return newAccounts_.Take(key, world.settings.newAccountsPerMinute, std::chrono::minutes{1}, world.now);
    };
}

template <class Action>
auto Backend::Transact(const Action& action) {
    std::invoke_result_t<Action, const World&> result;
    WithWorld([&](const World& world) { result = action(world); });
    return result;
}

template <class Request>
typename Request::Response Backend::Serve(const Request& request, const Envelope& envelope) {
    return Transact([&](const World& world) {
        Caller caller = AuthenticateHolder(world, envelope.token);
        return server::Serve(world, caller, request);
    });
}

Backend::Backend(Options options)
    : content_(options.content ? std::move(options.content) : std::make_shared<Content>(Content::Load(AssetFolder()))),
      logRepeatsPerMinute_(options.settings.logRepeatsPerMinute),
      reportsPerAddressPerDay_(options.settings.reportsPerAddressPerDay),
      battlePace_(options.settings.battlePace),
      settings_(std::move(options.settings)),
      database_(options.folder),
      tellsStorageFaults_(options.tellsStorageFaults),
      passwords_({.waiting = static_cast<std::size_t>(settings_.passwordQueue),
                  .waitingPerAddress = static_cast<std::size_t>(settings_.passwordQueuePerAddress)}) {
    // A clash of names should stop the start, not the first call.
    Registry::Get();
    WithWorld([&](const World& world) { SeedComputerAccounts(world, options.computerAccounts); });
}

std::string Backend::Handle(std::string_view request, const std::string& peer) {
    std::promise<std::string> answer;
    std::future<std::string> answered = answer.get_future();
    Handle(request, peer, [&answer](std::string text) { answer.set_value(std::move(text)); });
    return answered.get();
}

void Backend::Handle(std::string_view request, const std::string& peer, const Reply& reply) {
    bool later = false;
    std::string answer = Answered(peer, [&] {
        wire::Expect(request.size() <= request::MaxBytes, "the request is too large");
        const wire::Json json = wire::Parse(request);
        const auto service = wire::Read<std::string>(wire::Member(json, "service"), "service");
        const auto token = wire::Read<std::optional<std::string>>(wire::Member(json, "token"), "token");
        const Envelope envelope{.token = token.value_or(""), .peer = peer};

        std::string answer;
        boost::mp11::mp_for_each<request::All>([&]<class Request>(const Request&) {
            if (service != Request::Service) {
                return;
            }
            const auto body = wire::Read<Request>(wire::Member(json, "body"), "body");
            if constexpr (std::is_same_v<Request, request::LoginWithEmail> ||
                          std::is_same_v<Request, request::LinkEmail>) {
                // A password is checked on a thread of its own, which answers.
                Serve(body, envelope, reply);
                later = true;
            } else {
                answer = wire::EncodeResult(Serve(body, envelope));
            }
        });
        wire::Expect(later || !answer.empty(), "service");
        return answer;
    });
    if (!later) {
        reply(std::move(answer));
    }
}

std::string Backend::Answered(const std::string& peer, const std::function<std::string()>& work) {
    // Counted as the other limits count an address, so that the many addresses of one machine share a budget.
    const Log::Source source(LimitKey(peer), logRepeatsPerMinute_ * AddressRepeatsPerSession, logRepeats_);
    try {
        return work();
    } catch (const BackendFailure& failure) {
        return wire::EncodeError(failure.Error());
    } catch (const StorageError& problem) {
        Log::Failure("A request", problem);
        return wire::EncodeError(StorageFault(problem));
    } catch (const std::exception& problem) {
        Log::Failure("A request", problem);
        return wire::EncodeError({.code = Code::ServerFault, .message = "The server could not carry out the request"});
    }
}

std::shared_ptr<PasswordChecks::Place> Backend::PasswordPlace(const std::string& peer) {
    std::shared_ptr<PasswordChecks::Place> place = passwords_.Reserve(LimitKey(peer));
    if (!place) {
        throw BackendFailure(Code::TooManyAttempts, "Too many sign-ins are being checked; try again in a minute", "1");
    }
    return place;
}

Acknowledgement Backend::Serve(const request::Ping& /*request*/, const Envelope& /*envelope*/) {
    return {};
}

LoginResult Backend::Serve(const request::LoginWithCustomId& request, const Envelope& envelope) {
    return Transact([&](const World& world) {
        return LoginWithSecret(world, CustomIdLogin, request.customId, AccountGateFor(envelope.peer));
    });
}

LoginResult Backend::Serve(const request::LoginWithGameServices& request, const Envelope& envelope) {
    return Transact([&](const World& world) {
        LoginResult login =
            LoginWithSecret(world, GameServicesLogin, request.serverAuthCode, AccountGateFor(envelope.peer));
        Devices::ReleaseForProvenSignIn(world, login.accountId);
        return login;
    });
}

void Backend::Serve(const request::LoginWithEmail& request, const Envelope& envelope, const Reply& reply) {
    Throttle::Sign sign{.email = NormalEmail(request.email), .address = envelope.peer};
    Throttle::Limits limits;
    Instant now;
    auto account = Transact([&](const World& world) {
        limits = Throttle::Limits::Of(world.settings);
        now = world.now;
        std::optional<Account> found = Accounts::FindByEmail(world.database, sign.email);
        sign.proven = found && HoldsSessionOf(world, envelope.token, found->id);
        return found;
    });
    auto place = PasswordPlace(envelope.peer);
    const auto check = [this, account = std::move(account), password = request.password, envelope,
                        reply](const std::shared_ptr<Throttle::Attempt>& attempt) {
        reply(Answered(envelope.peer, [&] {
            if (!VerifyPassword(account ? account->passwordHash : DecoyHash(), password) || !account) {
                attempt->Failed();
                throw BackendFailure(Code::WrongCredentials, "Invalid email address or password");
            }
            attempt->Succeeded();
            return wire::EncodeResult(Transact([&](const World& world) {
                LoginResult login = StartSession(world, *account);
                Devices::ReleaseForProvenSignIn(world, login.accountId);
                return login;
            }));
        }));
    };
    throttle_.Begin(sign, limits, now,
                    [this, place = std::move(place), check, peer = envelope.peer, reply](
                        std::shared_ptr<Throttle::Attempt> attempt, const std::exception_ptr& refusal) {
                        if (refusal) {
                            reply(Answered(peer, [&]() -> std::string { std::rethrow_exception(refusal); }));
                        } else {
                            passwords_.Run(place, [check, attempt = std::move(attempt)] { check(attempt); });
                        }
                    });
}

void Backend::Serve(const request::LinkEmail& request, const Envelope& envelope, const Reply& reply) {
    WithWorld([&](const World& world) { CheckLink(world, AuthenticateHolder(world, envelope.token), request); });
    passwords_.Run(PasswordPlace(envelope.peer), [this, request, envelope, reply] {
        reply(Answered(envelope.peer, [&] {
            const std::string passwordHash = HashPassword(request.password);
            WithWorld([&](const World& world) {
                Caller caller = AuthenticateHolder(world, envelope.token);
                LinkEmail(world, caller, request, passwordHash);
            });
            // The session that linked the address proved the account, so guesses at it do not lock its player out
            // here.
            throttle_.Know(NormalEmail(request.email), envelope.peer, Now());
            return wire::EncodeResult(Acknowledgement{});
        }));
    });
}

FunctionResult Backend::Serve(const request::ExecuteFunction& sent, const Envelope& envelope) {
    ClaimReplay claim{.claimedAt = Clock::UtcNow()};
    // An account's calls take turns, whatever sessions send them; a session not yet noted takes turns by itself.
    const AccountTurns::Turn turn(turns_, recentRecords_.AccountOf(envelope.token).value_or(Digest(envelope.token)));
    if (!turn.Taken()) {
        // A call that waits for its turn holds a request thread: one account on many connections would hold them all.
        throw BackendFailure(Code::ServerFault, "Too many calls of this account at once; try again later");
    }
    // A report past its address's budget for the day is answered as if kept, and not kept.
    std::optional<request::ExecuteFunction> dropped;
    if (IsReport(sent.name) &&
        !reports_.Take(LimitKey(envelope.peer), reportsPerAddressPerDay_, std::chrono::days{1}, Now())) {
        dropped = sent;
        dropped->parameter.reset();
    }
    const request::ExecuteFunction& request = dropped ? *dropped : sent;
    const bool claims = request.battle && Registry::Get().ClaimsABattle(request.name);
    // Decoding the player is much of a call's work, so it is done here, in parallel with the queue's.
    std::unique_ptr<Player::Loaded> decodedAhead = DecodeAhead(recentRecords_, envelope.token, content_->tables);
    if (claims && !decodedAhead) {
        NoteRecords(envelope.token);
        decodedAhead = DecodeAhead(recentRecords_, envelope.token, content_->tables);
    }
    // So is the replay of a claim's battle, and of the battle that a new one drops, which the transaction never makes.
    if (claims && decodedAhead) {
        claim.replayed = ReplayOnce(PendingText(*decodedAhead), *request.battle, claim.claimedAt);
    } else if (decodedAhead && request.name == "BeginBattle") {
        claim.replayed = ReplayDroppedAhead(*decodedAhead, content_->tables, claimReplays_);
    }
    for (int tries = 1;; ++tries) {
        claim.mayAsk = tries < MostClaimTries;
        try {
            return Transact([&](const World& world) {
                Caller caller = Authenticate(world, envelope.token, &decodedAhead);
                const Log::Source source(fmt::format("session {}", caller.session.id),
                                         world.settings.logRepeatsPerMinute, logRepeats_);
                recentRecords_.NoteSession(envelope.token, caller.account.id);
                // What the player held comes back here, to be freed outside the queue.
                return server::Serve(world, caller, request, decodedAhead, claim);
            });
        } catch (const ReplayNeeded& needed) {
            // The records that the transaction read have been noted, and the battle that it found is replayed here.
            decodedAhead = DecodeAhead(recentRecords_, envelope.token, content_->tables);
            claim.replayed = needed.IsDropped() ? ReplayDropped(needed.PendingText(), content_->tables, claimReplays_)
                                                : ReplayOnce(needed.PendingText(), needed.Proof(), claim.claimedAt);
        }
    }
}

void Backend::NoteRecords(const std::string& token) {
    // A session that does not open is refused here as the call's own transaction would refuse it.
    WithWorld([&](const World& world) {
        const Caller caller = Authenticate(world, token);
        recentRecords_.NoteSession(token, caller.account.id);
        recentRecords_.Note(caller.account.id, Records::All(world.database, caller.account.id),
                            Records::StampOf(world.database, caller.account.id));
    });
}

std::shared_ptr<const ReplayedAhead> Backend::ReplayOnce(std::string_view pendingText,
                                                         const request::BattleProof& proof, UtcTime claimedAt) {
    const bool pace = battlePace_;
    if (!IsWorthAReplay(pendingText, proof, claimedAt, pace)) {
        return nullptr;
    }
    return claimReplays_.Once(proof.id, proof.inputs,
                              [&] { return ReplayAhead(pendingText, proof, content_->tables, claimedAt, pace); });
}

Backend::FormOutcome Backend::RecordWebForm(std::string_view text, const std::string& peer) {
    FormOutcome outcome = FormOutcome::Failed;
    Guarded("Storing a web-log form", [&] {
        WithWorld([&](const World& world) {
            if (!webForms_.Take(LimitKey(peer), world.settings.webFormsPerMinute, std::chrono::minutes{1}, world.now)) {
                outcome = FormOutcome::TooMany;
                return;
            }
            Logs::AddWebForm(world.database, text, world.now, std::chrono::days{world.settings.reportDays});
            outcome = FormOutcome::Stored;
        });
    });
    return outcome;
}

std::string Backend::AccountOfDevice(std::string_view deviceId) {
    return Transact([&](const World& world) {
        return Accounts::FindOrCreateBySecret(world.database, CustomIdLogin, deviceId, world.now).first.id;
    });
}

std::vector<std::string> Backend::HumanAccounts() {
    return Transact([](const World& world) { return Accounts::HumanIds(world.database); });
}

bool Backend::MadeAccountForSecretOf(std::string_view loginKind) {
    return Transact([&](const World& world) { return Accounts::MadeForSecretOf(world.database, loginKind); });
}

void Backend::WithPlayer(std::string_view accountId, const std::function<void(Player&)>& action) {
    WithWorld([&](const World& world) {
        Account account = Accounts::Find(world.database, accountId).value();
        ApplyResets(world, account);
        Player player(world, std::move(account));
        action(player);
        player.Save();
    });
}

void Backend::WithWorld(const std::function<void(const World&)>& action) {
    queue_.Run([&] {
        const World world{.database = database_,
                          .content = *content_,
                          .settings = settings_,
                          .now = Now(),
                          .recentRecords = &recentRecords_};
        CloseFinishedWeek(world);
        action(world);
    });
}

void Backend::ChangeSettings(const std::function<void(Settings&)>& change) {
    queue_.Run([&] {
        change(settings_);
        logRepeatsPerMinute_ = settings_.logRepeatsPerMinute;
        reportsPerAddressPerDay_ = settings_.reportsPerAddressPerDay;
        battlePace_ = settings_.battlePace;
    });
}

std::shared_ptr<Backend> OpenEmbedded(const std::filesystem::path& profile, bool developersBuild) {
    Settings settings{.standInPurchases = true};
    if (developersBuild) {
        settings.developers.emplace_back("*");
    }
    return std::make_shared<Backend>(
        Backend::Options{.folder = profile, .settings = LoadSettings(profile, settings), .tellsStorageFaults = true});
}

}  // namespace quorvane::server
