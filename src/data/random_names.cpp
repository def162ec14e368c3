/*
 * Makes up names at random. RandomName picks one entry from a fixed list of first names, and
 * CreateRandomNickName joins a random start to a random end. The word lists are constants; the
 * first names are one long text that is split on first use and kept for later calls.
 */
#include "data/chance.hpp"
#include "data/naming.hpp"
#include "data/strings.hpp"

namespace quorvane {
namespace {

/// Some names stand here more than once, which makes them more likely.
constexpr std::string_view FirstNames =
    "Alex,River,Arden,Carlisle,Grier,Jerry,Haze,Lake,Nicky,Wallis,Raven,Alexis,Kennedy,Sidney ,"
    "Jayme,Stace,Joyce,Bryn,Sheridan,Ashtyn,Francis,Everest,Devon,Desi,Tory,Romilly,Ronnie,Shelly,"
    "Parris,Teddie,Sydney,Willie,Mickey,Armani,Robin,Kaylan,Addison,Sam,Connie,Jules,Finley,Hunter,"
    "Shelby,Blythe,Maitland,Jade,Malone,Linden,Kameron,Blue,Emerson,Remy,Reign,Esme,Lindsey,Pip,"
    "Devan,Georgie,Angel,Happy,Dakota,Phoenix,Silver,Terry,Kayden,Sunny,Wisdom,July,Odell,Chandler,"
    "Jaden,Bertie,Sinclair,Shawn,Justice,Jody,Kelley,Cree,Riley,Monday,Tristen,Pacey,Garnet,Onyx,"
    "Lynn,Kelsey,Chris,Bernie,Garnett,Santana,Kaylen,Hildred,Johnie,Indiana,Baylor,Sawyer,Kelly,"
    "Sevyn,Mel,Aiden,Benjamin,Caleb,Daniel,Elijah,Felix,Gabriel,Henry,Isaac,Jacob,Liam,Mason,Noah,"
    "Oliver,Parker,Quentin,Ryan,Samuel,Thomas,Victor,William,Xavier,Zachary,Adrian,Blake,Charles,"
    "David,Evan,Finn,George,Hunter,Ian,Julian,Kyle,Leo,Matthew,Nathan,Owen,Paul,Quentin,Robert,"
    "Silas,Tyler,Ulysses,Vincent,Wyatt,Zane,Asher,Carter,Dylan,Edward,Frank,Grant,Hayden,Isaiah,"
    "Jasper,Kenneth,Lucas,Miles,Nolan,Oscar,Preston,Riley,Seth,Theo,Uriah,Victor,Walter,Xander,"
    "Youssef,Zachariah,Archer,Braxton,Colton,Desmond,Everett,Finnian,Gideon,Harrison,Ivan,Jace,Kaden,"
    "Landon,Marcus,Nash,Orion,Pierce,Quade,Ronan,Soren,Tobias,Urijah,Vance,Weston,Xavian,Yahir,"
    "Zeke,Atlas,Bodhi,Caden,Amelia,Bella,Chloe,Daisy,Ella,Fiona,Grace,Hannah,Isabella,Jasmine,Kira,"
    "Lily,Mia,Nora,Olivia,Penelope,Quinn,Ruby,Sophia,Tessa,Victoria,Willow,Zoe,Ava,Brooke,"
    "Charlotte,Delilah,Evelyn,Freya,Gabriella,Hazel,Ivy,Julia,Kayla,Lila,Madison,Natalie,Ophelia,"
    "Piper,Riley,Scarlett,Talia,Uma,Vanessa,Willa,Ximena,Yara,Zara,Alice,Brianna,Clara,Diana,"
    "Eliana,Farrah,Gianna,Hope,Isla,Jasmine,Kiara,Leah,Maya,Naomi,Octavia,Poppy,Quinn,Rosie,Sienna,"
    "Talia,Uma,Valentina,Whitney,Xena,Yasmine,Zinnia,Aurora,Bianca,Celeste,Dahlia,Ember,Felicity,"
    "Gemma,Haven,Isla,Juno,Kiana,Lacey,Mariah,Nia,Opal,Paris,Quinn,Rhea,Selene,Tatum,Uma,Veda,"
    "Wren,Xyla,Yvette,Zola,Alaric,Beatrix,Cedric,Delaney,Emerson,Finnegan,Gwendolyn,Harlow,Imani,"
    "Jett,Kellan,Livia,Magnus,Nevaeh,Orion,Piper,Quinlan,Rocco,Sable,Thalia,Upton,Vesper,Waverly,"
    "Xanthe,Yvonne,Zander,Alina,Braelyn,Callum,Dorian,Elowen,Finnley,Greer,Holden,Isolde,Jax,Kaia,"
    "Larkin,Malachi,Nyla,Otto,Priya,Quinley,Riven,Soren,Tamsin,Ulric,Veda,Willa,Xara,Yara,Zuri,"
    "Aisling,Beckett,Cressida,Dashiell,Elara,Fable,Galen,Hestia,Icarus,Juno,Koa,Liora,Merrick,Niko,"
    "Ophelia,Pax,Quin,Rhea,Selah,Thorne,Ulyana,Vesper,Wynn,Xanthe,Yara,Zinnia,Aveline,Briony,"
    "Caelum,Davina,Elara,Faelan,Ginevra,Halcyon,Ione,Jareth,Kael,Liora,Marcellus,Nerys,Orin,Phaedra,"
    "Quinlan,Rhiannon,Sable,Tamsin,Upton,Vesper,Cat";

// A start can meet any end, so 17 starts and 12 ends give 204 nicknames, such as "PixelOtter".
constexpr std::string_view NicknameStarts[] = {"Mystic", "Rogue",  "Pixel", "Dapper", "Cosmic", "Noob",
                                               "Brave",  "Sleepy", "Turbo", "Lunar",  "Crispy", "Sneaky",
                                               "Jolly",  "Astro",  "Epic",  "Fuzzy",  "Spicy"};
// No separator is put between the parts, so the capital letter here is what marks where the second
// word begins. The longest results have 13 characters, as in "MysticRaccoon"; a longer word in
// either list raises that limit.
constexpr std::string_view NicknameEnds[] = {"Muffin",  "Raccoon", "Pirate", "Dragon", "Voyager", "Ninja",
                                             "Biscuit", "Waffle",  "Otter",  "Comet",  "Noodle",  "Wizard"};

}  // namespace

std::string Calculator::RandomName() {
    // The static makes the split happen once, on the first call. The pieces of the text are
    // adjacent literals that the language joins, so each line but the last must end with a comma:
    // without it "Shelly" and "Parris" would become the single name "ShellyParris".
    static const std::vector<std::string> names = Split(FirstNames, ",");
    return PickRandom(names);
}

std::string Calculator::CreateRandomNickName() {
    // The start is copied into a string of its own because a string_view cannot be appended to.
    // The end is drawn separately, so it does not depend on the start.
    std::string nickname{PickRandom(NicknameStarts)};
    return nickname.append(PickRandom(NicknameEnds));
}

}  // namespace quorvane
