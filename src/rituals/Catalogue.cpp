/*
 * Holds the fixed ritual catalogue and builds the full list of ritual pages from it. The ceremony
 * table gives finished page specs, each with its own script, video and subliminals list. The
 * category tables lay out five grids of buttons, and each button names the ritual page it opens.
 * BuildRitualPages starts from the ceremonies and adds one generic spec for each grid button whose
 * page is not yet listed, taking the note and inventory from the needs table when an entry there
 * has the same page name. RitualPages builds that list once, on its first call, and keeps it
 * unchanged, so the pointers FindRitualPage returns stay valid.
 */
#include "rituals/Catalogue.h"

#include <algorithm>

namespace sylvor {

namespace {

// clang-format off
// The ceremonies and prayers with their own texts and files.
// page, caption, start button, note, inventory, script, video, subliminals
const std::vector<RitualPageSpec> kCeremonyPages = {
    {"cermind", "Mind preparation", "Mind preparation", "Make few times before starting ritual",
     {"Have anything for meditation."}, "mind.txt", "space.avi", "power.txt"},
    {"ceren", "Absorb energy", "Energy",
     "Make it before  ritual somewhere close to plant or tree.", {"Glass of moon water"},
     "energy.txt", "space.avi", "defaultsub.txt"},
    {"cerspac", "Space preparation", "Prepare space", "",
     {"4 illumination candles", "1 black candle", "1 white candle", "Inventory for all rituals"},
     "space.txt", "space.avi", "defaultsub.txt"},
    {"cerded", "Dedicate to wiccan way", "Dedication", "Cast after cleansing bath",
     {"One silver candle", "One gold candle", "One illuminator candle", "One bowl of moon water",
      "One bowl of salt", "Your athame", "A censer", "A candle snuffer", "A chalice",
      "A bottle of wine/juice, cakes", "A libation bowl", "Book of matches"},
     "dedication.txt", "space.avi", "defaultsub.txt"},
    {"cer5", "Visualize your goal", "Visualization", "", {"Your knife"}, "visualization.txt",
     "space.avi", "defaultsub.txt"},
    {"cersol", "Prayer to see solution", "To see solution", "", {}, "help.txt", "space.avi",
     "defaultsub.txt"},
    {"cersalt", "To prepare salt", "Salt cleansing", "Make it after Energy ceremony",
     {"Jar or tin of table salt"}, "salt.txt", "space.avi", "defaultsub.txt"},
    {"cercle", "To cleanse a space", "Cleanse space", "",
     {"Broom", "Bowl of water", "Salt", "Candle or burning incense"}, "cleansing.txt",
     "space.avi", "defaultsub.txt"},
    {"cer4", "To make potion", "Empower a potion", "", {"Potion ingredients", "Cauldron"},
     "empowering_potion.txt", "space.avi", "defaultsub.txt"},
    {"cerbook", "Book blessing", "Book blessing", "", {"Open your Book of Shadows"}, "book.txt",
     "space.avi", "defaultsub.txt"},
    {"cer3", "To cleanse inventory", "Consecration", "",
     {"A candle", "Salt", "Piece of clean linen", "Your knife and instruments", "A candle"},
     "purification.txt", "space.avi", "defaultsub.txt"},
    {"cerfi", "Finish  Your Ritual", "Finish", "After you finished all rituals.",
     {"Cloth to cover altar"}, "finish.txt", "space.avi", "defaultsub.txt"},
    {"cerrede", "Wiccan Rede", "Wiccan Rede", "", {}, "rede.txt", "space.avi", "defaultsub.txt"},
    {"cermor", "Morning prayer", "Morning prayer", "", {}, "morning.txt", "visualization.avi",
     "defaultsub.txt"},
    {"frmmeal", "Meal prayer", "Meal Prayer", "", {}, "meal.txt", "visualization.avi",
     "defaultsub.txt"},
    {"cersleep", "Before sleep", "Before sleep", "", {}, "evening.txt", "visualization.avi",
     "defaultsub.txt"},
    {"certhank", "Thank You prayer", "Thank Prayer", "", {}, "thanks.txt", "space.avi",
     "defaultsub.txt"},
    {"proga", "To win lottery or bet", "Gambling", "",
     {"Gold candle with sandalwood oil", "Red pen", "A piece of green paper"}, "gambling.txt",
     "space.avi", "defaultsub.txt"},
};

// The category pages, in the order of CategoryPageId. Each cell: button caption, description,
// ritual page.
const std::vector<CategoryPageSpec> kCategoryPages = {
    {CategoryPageId::kCeremonies,
     "frmceremony",
     "Sylvor: Ceremonies",
     {{{{"Mind preparation", "To prepare your mind for ritual.", "cermind"},
        {"Visualization", "To visualize your goal and create model for ritual", "cer5"},
        {"Empower a potion", "Cast before making a potion", "cer4"}}},
      {{{"Energy", "To absorb energy from Sun or Moon.", "ceren"},
        {"To see solution", "To solve a problem", "cersol"},
        {"Book blessing", "To bless your Book of Shadows.", "cerbook"}}},
      {{{"Prepare space", "To empower your space and welcome Gods", "cerspac"},
        {"Salt cleansing", "To prepare salt for use in magick rituals.", "cersalt"},
        {"Consecration", "The cleanse instruments before ritual", "cer3"}}},
      {{{"Dedication", "To dedicate to wicca way.", "cerded"},
        {"Cleanse space", "To cleanse place and cast circle", "cercle"},
        {"Finish", "To cleanse after ritual.", "cerfi"}}}},
     {},
     {{"Wiccan Rede", "", "cerrede"},
      {"Morning prayer", "", "cermor"},
      {"Meal prayer", "", "frmmeal"},
      {"Before sleep", "", "cersleep"},
      {"Thank Prayer", "", "certhank"}}},
    {CategoryPageId::kHealth,
     "frmhealth",
     "Sylvor: Health",
     {{{{"For fertility. Part 1", "", "fertility1"},
        {"Bad habits", "To lose bad habit.", "badhabits"},
        {"Weight loss", "To lose weight.", "weightloss"}}},
      {{{"For fertility. Part 2", "", "fertility2"},
        {"Release negative", "To release negative or harmful energies.", "releasenegative"},
        {"Stop addiction", "To stop overeating, smoking or drinking.", "stopaddiction"}}},
      {{{"For fertility. Part 3", "", "fertility3"},
        {"Look beautiful", "To look more beautiful.", "lookbeautiful"},
        {"Poppet healing", "To heal a person, represented by poppet.", "poppethealing"}}},
      {{{"Healing", "To restore good health", "healing"},
        {"Pain relief", "To heal a pain", "painrelief"},
        {"Recovery", "To speed up recovery from an illness", "recovery"}}},
      {{{"Healing impulse", "Send healing impulse to person with difficult disease.",
         "healingimpulse"},
        {"Self healing", "To heal your wound or infliction", "selfhealing"},
        {"Sex", "To increase sexual energy and desire", "sex"}}},
      {{{"Longevity", "For good health and longevity", "longevity"},
        {"Wiccan's juice", "To prepare wiccan's juice for healing and cleansing", "wiccansjuice"},
        {"Healing necklace", "To make healing necklace", "healingnecklace"}}}},
     {{0, 0, 2, "To become pregnant"}},
     {}},
    {CategoryPageId::kRelationships,
     "frmsesslove",
     "Sylvor: Relationships",
     {{{{"Attract love", "To attract lover, if you do not have one", "attractlove"},
        {"Passionate love", "To bring passion into your love", "passionatelove"},
        {"Save marriage", "To keep marriage strong or to save falling one.", "savemarriage"}}},
      {{{"Friendship", "To restore friendship", "friendship"},
        {"More friends", "To attract new and keep old friends", "morefriends"},
        {"Banish jealousy", "To banish jealousy", "banishjealousy"}}},
      {{{"Return love.Part 1", "", "returnlove1"},
        {"Get kissed", "To have someone kiss you", "getkissed"},
        {"Be fun", "To become an interesting and fun person.", "befun"}}},
      {{{"Return love.Part 2", "", "returnlove2"},
        {"Banish admirer", "To banish an unwanted admirer", "banishadmirer"},
        {"I love you", "To send message of your love", "iloveyou"}}},
      {{{"Forget it", "To forget relationships, to let partner go", "forgetit"},
        {"Tie them up", "To willingly bind spouses, kids, relatives...", "tiethemup"},
        {"Perfect mate", "Find or create a perfect partner", "perfectmate"}}},
      {{{"Enhance love", "To make love grow", "enhancelove"},
        {"Reveal thoughts", "Reveal what someone thinks of you", "revealthoughts"},
        {"Be faithful", "To keep your partner faithful", "befaithful"}}},
      {{{"End love", "To let partner leave when you feel love is over", "endlove"},
        {"Love perfume", "Create love attraction perfume", "loveperfume"},
        {"Forgive me",
         "To allow forgiveness, to forget mistakes and to let love to return",
         "forgiveme"}}}},
     {{0, 2, 3, "To have love returned"}},
     {}},
    {CategoryPageId::kProsperity,
     "frmprosperity",
     "Sylvor: Prosperity",
     {{{{"Study and tests", "For effective study and to pass an exam or a test", "study"},
        {"Sell property", "To speed-up selling or buying of property", "sellproperty"},
        {"Develop potential", "To bring out an existing talent and develop a potential",
         "developpotential"}}},
      {{{"Opportunity", "To create opportunity in business or career", "opportunity"},
        {"Business success", "To increase business and customers", "businesssuccess"},
        {"Speed up", "To speed up deal or event", "speedup"}}},
      {{{"For a fortune", "To turn life for good fortune", "fortune"},
        {"Find money", "To see hidden or find smth lost, like small amount of money.",
         "findmoney"},
        {"Money tree", "Alive talisman for money", "moneytree"}}},
      {{{"Banish poverty", "To get rid of poverty", "banishpoverty"},
        {"For luck", "For little good luck now and on", "luck"},
        {"Attract money", "To attract money if you have business or work for commission",
         "attractmoney"}}},
      {{{"Job promotion", "To enhance career", "jobpromotion"},
        {"Get a job", "To find job of your dreams", "getajob"},
        {"Gambling", "To win a lottery or a bet", "proga"}}}},
     {},
     {}},
    {CategoryPageId::kMiscellaneous,
     "frmperson",
     "Sylvor: misc rituals",
     {{{{"Kid protection", "To protect kids and teenagers", "kidprotection"},
        {"Protection", "To protect someone with the power of blood.", "protection"},
        {"Binding", "To bind a person's negative behavior.", "binding"}}},
      {{{"To travel", "If you want to travel or want travel be safe.", "travel"},
        {"Self protection", "Mirror sending harm\nback to attacker", "selfprotection"},
        {"Banish negatives", "To protect against negatives, to break curses and reverse hexes",
         "banishnegatives"}}},
      {{{"Self confidence",
         "To enhance self-confidence and to maintain personal magnetism.", "selfconfidence"},
        {"Break spell", "To break spell you made.", "breakspell"},
        {"Disconnect doll", "To remove connection between poppet and person",
         "disconnectdoll"}}},
      {{{"Home cleansing", "To get rid of unpleasant feelings or memories", "homecleansing"},
        {"Gain popularity", "To gain popularity or to become famous.", "popularity"},
        {"I am beautiful", "To be attractive and liked", "iambeautiful"}}},
      {{{"Divination", "To use screen as a scrying mirror for divination", "divination"},
        {"Protect property", "To protect home/car from intrusion and fire", "protectproperty"},
        {"Universal", "To ask anything you want", "universal"}}},
      {{{"Courage", "Boldness for nervous", "courage"},
        {"Inspiration", "To get new ideas and remove all fears", "inspiration"},
        {"Blessing", "To protect against harm, to bring love, health, wealth", "blessing"}}}},
     {},
     {}},
};

// What each ritual of the category pages needs, and a note where its timing matters.
// page, note, inventory
struct CategoryRitualNeeds {
  // Compared with CatalogueButton::page by exact, case-sensitive equality; it views a string
  // literal, which lasts for the whole program.
  std::string_view page;
  // Copied as is into the built page's note, so an empty string here leaves that page without a
  // note.
  std::string note;
  // Replaces the built page's inventory as a whole; a generated spec otherwise starts with an
  // empty one.
  std::vector<std::string> inventory;
};
// Looked up by page name, not by position, so its order need not follow the grids. Only the first
// entry for a given page is ever used, because the lookup is a find_if. A grid page with no entry
// here keeps an empty note and inventory. The ceremony page "proga", which is also the Prosperity
// "Gambling" button, never reaches this table, because that button is skipped as already listed.
const std::vector<CategoryRitualNeeds> kCategoryRitualNeeds = {
    {"fertility1", "Perform the three parts on three evenings in a row, starting at the new moon.", {"A green candle", "A fresh egg", "A bowl of water"}},
    {"fertility2", "Perform it on the evening after the first part.", {"The green candle", "The egg from the first part", "A few grains of rice or seeds"}},
    {"fertility3", "Perform it on the evening after the second part.", {"The green candle", "The egg", "A trowel or a small spoon", "A place in the garden or a flower pot"}},
    {"badhabits", "", {"A black candle", "A piece of paper and a pen", "A fireproof bowl"}},
    {"weightloss", "Repeat it every evening of the waning moon.", {"A blue candle", "A glass of water"}},
    {"releasenegative", "", {"A white candle", "A bowl of salt water"}},
    {"stopaddiction", "Speak with a doctor or a friend too: magick works best with help.", {"A white candle", "A small stone that fits in your hand"}},
    {"lookbeautiful", "", {"A pink candle", "A mirror", "A rose or any flower"}},
    {"poppethealing", "Ask the person's permission before you work for them.", {"A cloth poppet", "A blue candle", "A little lavender or a healing herb"}},
    {"healing", "", {"A blue candle", "A glass of water"}},
    {"painrelief", "This eases, but does not replace a doctor's care.", {"A blue candle", "A cool cloth"}},
    {"recovery", "", {"An orange candle", "A piece of fruit"}},
    {"healingimpulse", "Ask their permission first, and send only love.", {"A white candle", "A photo of the person or their name on a paper"}},
    {"selfhealing", "", {"A green candle"}},
    {"sex", "", {"A red candle", "A little rose or jasmine oil"}},
    {"longevity", "", {"A green candle", "An apple"}},
    {"wiccansjuice", "Make it in the morning, and drink it during the day.", {"A jug of fresh juice or herbal tea", "A slice of lemon", "A sprig of mint"}},
    {"healingnecklace", "", {"A string or a thin cord", "A few beads or small stones", "A blue candle"}},
    {"attractlove", "Best on a Friday, while the moon is waxing.", {"A pink candle", "A rose quartz or a pink flower"}},
    {"passionatelove", "", {"A red candle", "Two ribbons, one red and one pink"}},
    {"savemarriage", "", {"A white candle", "A pink candle", "Something you both own, like a photo or a ring"}},
    {"friendship", "", {"A yellow candle", "A paper and a pen"}},
    {"morefriends", "", {"A yellow candle", "A handful of sunflower seeds"}},
    {"banishjealousy", "", {"A green candle", "A bowl of water", "A pinch of salt"}},
    {"returnlove1", "Do the second part one week later.", {"A pink candle", "A paper and a pen"}},
    {"returnlove2", "Do it one week after the first part.", {"The pink candle", "A red thread"}},
    {"getkissed", "", {"A pink candle", "A little lip balm or honey"}},
    {"befun", "", {"An orange candle", "Something that makes you laugh"}},
    {"banishadmirer", "If you feel unsafe, tell someone you trust and seek help at once.", {"A white candle", "A paper and a pen", "A bowl of water"}},
    {"iloveyou", "", {"A pink candle", "A paper and a pen"}},
    {"forgetit", "", {"A black candle", "A white candle", "A thread"}},
    {"tiethemup", "Only for people who agree to it, and never to hold anyone against their will.", {"A white candle", "A ribbon for each person", "A small photo of your family"}},
    {"perfectmate", "", {"A pink candle", "A paper and a pen"}},
    {"enhancelove", "", {"A pink candle", "A small plant"}},
    {"revealthoughts", "What you sense is a hint, not a certainty. Ask them, too.", {"A purple candle", "A bowl of water"}},
    {"befaithful", "", {"A blue candle", "Two small stones"}},
    {"endlove", "", {"A white candle", "A bowl of water"}},
    {"loveperfume", "Test a drop on your skin first, in case it does not agree with you.", {"A small bottle", "A carrier oil such as almond oil", "A few drops of rose, vanilla or jasmine oil"}},
    {"forgiveme", "", {"A white candle", "A paper and a pen"}},
    {"study", "Do it before you study, and again on the evening before the exam.", {"A yellow candle", "Your books or notes", "A pen"}},
    {"sellproperty", "", {"A green candle", "A key", "A small bowl of earth"}},
    {"developpotential", "", {"An orange candle", "Something you have made or done well"}},
    {"opportunity", "", {"A green candle", "A key or a coin"}},
    {"businesssuccess", "", {"A green candle", "A coin", "Your business card or sign"}},
    {"speedup", "", {"An orange candle", "A paper and a pen"}},
    {"fortune", "", {"A gold candle", "A coin", "A bay leaf"}},
    {"findmoney", "", {"A white candle", "A coin"}},
    {"moneytree", "", {"A small plant, such as a jade plant", "Three coins", "A pot of soil"}},
    {"banishpoverty", "", {"A black candle", "A green candle", "A paper and a pen"}},
    {"luck", "", {"A green candle", "A four leaf clover, a horseshoe, or any charm you like"}},
    {"attractmoney", "", {"A green candle", "A few coins", "A little cinnamon"}},
    {"jobpromotion", "", {"A purple candle", "A pen", "A paper"}},
    {"getajob", "", {"A green candle", "A paper and a pen"}},
    {"kidprotection", "", {"A white candle", "A photo of the child or their name on a paper", "A little salt"}},
    {"protection", "The red thread stands for the blood of kinship; no blood is used.", {"A red candle", "A red thread", "A photo of the person or their name"}},
    {"binding", "This binds only the harmful behaviour, with kindness to the person.", {"A black candle", "A white ribbon", "A paper and a pen"}},
    {"travel", "", {"A yellow candle", "A map, or a picture of the place", "A small stone"}},
    {"selfprotection", "", {"A small mirror", "A white candle"}},
    {"banishnegatives", "", {"A white candle", "A bowl of salt", "A bowl of water"}},
    {"selfconfidence", "", {"An orange candle", "A mirror"}},
    {"breakspell", "", {"A white candle", "A bowl of water", "Anything you used in the spell, if you still have it"}},
    {"disconnectdoll", "", {"The poppet", "A white candle", "A bowl of salt water"}},
    {"homecleansing", "", {"A white candle", "A bowl of salt water", "An open window"}},
    {"popularity", "", {"A gold candle", "A sunflower or a yellow flower"}},
    {"iambeautiful", "", {"A pink candle", "A mirror", "A little rose water or your favourite scent"}},
    {"divination", "Work in a dim room, and keep your questions kind.", {"A purple candle", "A question written on a paper"}},
    {"protectproperty", "", {"A white candle", "A little salt", "The keys of the home or car"}},
    {"universal", "", {"A white candle", "A paper and a pen"}},
    {"courage", "", {"A red candle", "A small stone"}},
    {"inspiration", "", {"A yellow candle", "A paper and a pen"}},
    {"blessing", "", {"A white candle", "A bowl of water"}},
};

// clang-format on

std::vector<RitualPageSpec> BuildRitualPages() {
  // Copying the ceremony table first puts those pages at the front, and it makes them win over any
  // grid button with the same page name, since such buttons are skipped below.
  std::vector<RitualPageSpec> pages = kCeremonyPages;
  // Categories and rows are walked in table order, so the generated pages follow each grid row by
  // row, left to right. Every button of the Ceremonies grid names a page from the ceremony table,
  // so the first page added is "fertility1" from Health, then "badhabits" and "weightloss".
  for (const CategoryPageSpec& category : kCategoryPages) {
    // Only the grid rows are walked. The prayers row is not, and its pages (cerrede, cermor,
    // frmmeal, cersleep, certhank) come from the ceremony table. Shared descriptions change only
    // what a category page shows and play no part here.
    for (const auto& row : category.rows) {
      for (const CatalogueButton& button : row) {
        // The scan also covers pages added earlier in this loop, so a page named by two buttons
        // gets one spec, made from the first button reached. Each check is a linear scan, which
        // makes the build quadratic in the number of pages, but RitualPages runs it only once.
        const auto known = [&](const RitualPageSpec& p) { return p.page == button.page; };
        if (std::any_of(pages.begin(), pages.end(), known)) continue;
        // The button's fields are views, while the spec holds std::string, so they are copied
        // here; the page string is also needed to form the script's file name.
        const std::string page(button.page);
        const std::string caption(button.caption);
        // The caption is used as the start button's text too. The script is the page name plus
        // ".txt": the button page "weightloss" gives "weightloss.txt". Every generated page shares
        // "space.avi" and "defaultsub.txt".
        pages.push_back(
            {page, caption, caption, "", {}, page + ".txt", "space.avi", "defaultsub.txt"});
        // Exact page-name match. On a miss, the spec just pushed keeps its empty note and
        // inventory.
        const auto needs = std::find_if(kCategoryRitualNeeds.begin(), kCategoryRitualNeeds.end(),
                                        [&](const auto& n) { return n.page == button.page; });
        if (needs != kCategoryRitualNeeds.end()) {
          // back() is read after the push, so it refers to the new spec even if the vector grew.
          // For "weightloss", the note becomes "Repeat it every evening of the waning moon." and
          // the inventory becomes the blue candle and the glass of water.
          pages.back().note = needs->note;
          pages.back().inventory = needs->inventory;
        }
      }
    }
  }
  // With the tables as they stand, this is the 18 ceremony pages followed by 71 generated ones: 18
  // from Health, 21 from Relationships, 14 from Prosperity (without "proga") and 18 from
  // Miscellaneous, 89 in all.
  return pages;
}

}  // namespace

// Indexes by the enum's underlying value, so kCategoryPages must list exactly one page per
// enumerator, in enum order. kProsperity is 3, for example, and selects "frmprosperity". The id is
// not range-checked, so it must be one of the five enumerators.
const CategoryPageSpec& CategorySpec(CategoryPageId id) {
  return kCategoryPages[static_cast<size_t>(id)];
}

// A function-local static is initialised on the first call, and only once even if several threads
// make that first call together (a C++11 rule). It is never changed afterwards, so references and
// pointers into it last for the rest of the program.
const std::vector<RitualPageSpec>& RitualPages() {
  static const std::vector<RitualPageSpec> pages = BuildRitualPages();
  return pages;
}

// Linear search in RitualPages order with exact, case-sensitive equality. Ceremony page names are
// distinct, and the build skips any name already listed, so at most one spec matches.
const RitualPageSpec* FindRitualPage(std::string_view page) {
  for (const RitualPageSpec& spec : RitualPages()) {
    // The pointer refers into the static list, so the caller may keep it, but must not free it.
    if (spec.page == page) return &spec;
  }
  // Returned for any name not in the catalogue, including an empty one, since every page from the
  // tables has a non-empty name.
  return nullptr;
}

}  // namespace sylvor
