/*
 * Runs the forge, where three pieces of one kind and rank are chosen from a grid and turned into
 * one of the next rank. The chosen cells are held in packs in the order tapped, and the first of
 * them decides what else may be chosen. After every change to packs, Setup marks the grid and
 * hides the result, then SetupSmithy fills the input cards and brings the result back when three
 * are chosen. Forging goes through the hero's data, after which Show builds everything again.
 */
#include "menu/equipment/HeroEquipmentSmithy.h"

#include <algorithm>

#include "data/EquipmentDatabase.h"
#include "data/ResourcesData.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/LanguageManager.h"
#include "foundation/popups/NotificationManager.h"
#include "foundation/ui/PoolingObject.h"
#include "foundation/ui/UiParts.h"
#include "menu/loadout/HeroEquip.h"
#include "menu/rewards/EffectManager.h"

namespace {

using ui_parts::show;

// The rank is passed apart from the piece so that the next rank can be described at the piece's
// present level.
std::string paragraph(const EquipmentPiece& piece, int rank) {
  auto database = ResourcesData::GetEquipmentDatabase(pieceKind(piece));
  return database ? database->GetAbilities(rank, pieceLevel(piece)).GetDescribesParagraph() : std::string{};
}

// A cell of the grid: the first free object of its list, under the grid.
eng::SceneObject* takeCell(std::vector<eng::Handle<eng::SceneObject>>& pool, const eng::Template* source,
                           eng::SceneObject* parent) {
  eng::SceneObject* cell = PoolingObject::LookUpFromPool(pool, source, parent ? &parent->transform() : nullptr);
  if (!cell) return nullptr;
  // A reused object keeps its old place among the children. Moving it to the end makes their order
  // follow the order of taking: sorted pieces first, then the empty cells.
  if (parent) cell->transform().setAsLastSibling();
  cell->transform().setLocalScale(eng::Vec3::one());
  cell->transform().setLocalPosition({});
  return cell;
}

}  // namespace

void HeroEquipmentSmithyItem::Select() {
  // A used cell is already in packs, so ignoring the tap keeps one piece from filling two inputs.
  if (locked || used) return;
  if (HeroEquipmentSmithy* forge = smithy.get()) forge->Add(*this);
}

void HeroEquipmentSmithyUsingItem::Select() {
  if (HeroEquipmentSmithy* forge = smithy.get()) forge->Remove(*this);
}

void HeroEquipmentSmithy::Show(std::shared_ptr<HeroCloudData> hero) {
  gameObject().setActive(true);
  heroDatabase = std::move(hero);
  // The grid is built before Setup, which walks its cells. The old choice is dropped because its
  // handles point at pooled cells that may now show other pieces.
  GenerateEquipments();
  packs.clear();
  Setup();
  SetupSmithy();
}

void HeroEquipmentSmithy::Close() {
  packs.clear();
  if (BoardEquipmentUnlocked* board = boardUnlocked.get()) board->Close();
  gameObject().setActive(false);
}

void HeroEquipmentSmithy::GenerateEquipments() {
  for (auto& h : equipmentObjs)
    if (eng::SceneObject* o = h.get()) o->setActive(false);
  for (auto& h : equipmentEmptyObjs)
    if (eng::SceneObject* o = h.get()) o->setActive(false);
  equipmentItems.clear();
  std::vector<EquipmentPiece> pieces;
  if (heroDatabase)
    for (const auto& [key, piece] : heroDatabase->GetEquipments()) pieces.push_back({key, piece});
  // Sorting by kind, rank and level puts pieces that can be forged together side by side. The
  // stable sort leaves equal ones in the order the hero's data gives them.
  std::stable_sort(pieces.begin(), pieces.end(), [](const EquipmentPiece& a, const EquipmentPiece& b) {
    return std::tuple(static_cast<int>(pieceKind(a)), pieceRank(a), pieceLevel(a)) <
           std::tuple(static_cast<int>(pieceKind(b)), pieceRank(b), pieceLevel(b));
  });
  eng::SceneObject* parent = equipmentItemParent.get();
  for (const EquipmentPiece& piece : pieces) {
    eng::SceneObject* o = takeCell(equipmentObjs, equimentItemSource, parent);
    HeroEquipmentSmithyItem* cell = o ? o->getComponent<HeroEquipmentSmithyItem>() : nullptr;
    if (!cell) {
      eng::log::error("HeroEquipmentSmithy: no piece cell template to show piece {} with", piece.first);
      break;
    }
    // A pooled cell may still carry the flags of the piece it showed before, so they are reset
    // here; Setup works out the real ones.
    cell->smithy = this;
    cell->used = false;
    cell->locked = false;
    if (EquipmentPreview* card = cell->preview.get()) card->Setup(piece);
    equipmentItems.push_back(cell);
  }
  // Ten pieces get 18 empty cells to reach 28; from 28 pieces on there are none.
  const int empties = std::max(0, kMinCells - static_cast<int>(pieces.size()));
  for (int i = 0; i < empties; ++i)
    if (!takeCell(equipmentEmptyObjs, equimentItemEmptySource, parent)) {
      eng::log::error("HeroEquipmentSmithy: no empty cell template");
      break;
    }
  if (!parent) return;
  ArrangeGrid(parent->transform(), columns, {cellSize, cellSize});
  // The grid's rows start at the top of its view and scroll down.
  const int rows = (cellCount() + columns - 1) / columns;
  eng::RectTransform& content = eng::rectTransformOf(*parent);
  if (eng::Transform* view = parent->transform().parent())
    if (auto* viewRect = view->gameObject().getComponent<eng::RectTransform>()) {
      // In a view 300 high, 28 cells in 7 columns make 4 rows of 104, so the content is 416 high
      // and moves to y -58. In a view of 500 the content is 500 high and the cells move up by 42
      // instead.
      const float h = std::max(viewRect->sizeDelta().y, rows * cellSize);
      content.setSizeDelta({content.sizeDelta().x, h});
      content.setAnchoredPosition({0, (viewRect->sizeDelta().y - h) / 2});
      // Hidden pool objects are also children of the grid, and only the cells in use are moved.
      for (eng::Transform* child : parent->transform().children())
        if (child->gameObject().activeSelf())
          if (auto* rt = child->gameObject().getComponent<eng::RectTransform>())
            rt->setAnchoredPosition(rt->anchoredPosition() + eng::Vec2{0, (h - rows * cellSize) / 2});
    }
}

// Counts by active flag, so it is right only after GenerateEquipments has switched off the cells
// of the last build.
int HeroEquipmentSmithy::cellCount() const {
  int n = 0;
  for (const auto* pool : {&equipmentObjs, &equipmentEmptyObjs})
    for (const auto& h : *pool)
      if (const eng::SceneObject* o = h.get(); o && o->activeSelf()) ++n;
  return n;
}

// Gives the pieces in the order they were chosen. Cells that are gone or have no card are left
// out, so the result can be shorter than packs.
std::vector<EquipmentPiece> HeroEquipmentSmithy::chosen() const {
  std::vector<EquipmentPiece> pieces;
  for (const auto& h : packs)
    if (const HeroEquipmentSmithyItem* cell = h.get())
      if (const EquipmentPreview* card = cell->preview.get()) pieces.push_back(card->equipment);
  return pieces;
}

void HeroEquipmentSmithy::Setup() {
  const std::vector<EquipmentPiece> picked = chosen();
  const EquipmentPiece* first = picked.empty() ? nullptr : &picked.front();
  for (auto& h : equipmentItems) {
    HeroEquipmentSmithyItem* cell = h.get();
    if (!cell || !cell->preview) continue;
    const EquipmentPiece& piece = cell->preview->equipment;
    // Compares the cell itself, not kind or rank, so pieces alike to a chosen one are not marked
    // as used.
    cell->used = std::any_of(packs.begin(), packs.end(), [&](const auto& p) { return p.get() == cell; });
    const bool sameKind = !first || pieceKind(piece) == pieceKind(*first);
    const bool sameRank = !first || pieceRank(piece) == pieceRank(*first);
    // With nothing chosen every cell is open. After the first choice only cells of its kind and
    // rank stay open, and after the third all the others lock. A used cell is never locked as
    // well.
    cell->locked = !cell->used && !(sameKind && sameRank && packs.size() < 3);
    show(cell->usedObj, cell->used);
    show(cell->lockedObj, cell->locked);
    if (EquipmentStar* s = cell->star.get()) s->Activate(!cell->locked);
  }
  // The result is hidden and the button masked at every change; only SetupSmithy undoes this. The
  // button therefore stays masked while a chosen piece is still on its way to its input card.
  if (EquipmentPreview* out = equipmentOut.get()) out->gameObject().setActive(false);
  show(maskButtonUpgrade, true);
  show(information, false);
  if (eng::Text* t = describeAbilitiesCurrent.get()) t->setText("");
  if (eng::Text* t = describeAbilitiesNext.get()) t->setText("");
}

void HeroEquipmentSmithy::SetupSmithy() {
  const std::vector<EquipmentPiece> picked = chosen();
  for (size_t i = 0; i < equipmentIns.size(); ++i) {
    HeroEquipmentSmithyUsingItem* card = equipmentIns[i].get();
    if (!card) continue;
    card->smithy = this;
    // With two pieces chosen, cards 0 and 1 are filled and card 2 is hidden.
    const bool shown = i < picked.size();
    if (EquipmentPreview* p = card->preview.get()) {
      p->gameObject().setActive(shown);
      if (shown) p->Setup(picked[i]);
    }
  }
  // Returning here leaves the result hidden and the button masked as Setup left them, which is why
  // Setup has to run first.
  if (picked.size() != 3) return;
  // This piece is for display only; the hero's data is not touched until Upgrade.
  const EquipmentPiece combined = GetEquipmentCombine(picked);
  if (EquipmentPreview* out = equipmentOut.get()) {
    out->gameObject().setActive(true);
    out->Setup(combined);
  }
  show(information, true);
  // Ready to forge: the button is no longer masked.
  show(maskButtonUpgrade, false);
  const EquipmentPiece& first = picked.front();
  if (eng::Text* t = describeAbilitiesCurrent.get()) t->setText(paragraph(first, pieceRank(first)));
  if (eng::Text* t = describeAbilitiesNext.get()) t->setText(paragraph(first, pieceRank(first) + 1));
}

void HeroEquipmentSmithy::Add(HeroEquipmentSmithyItem& cell) {
  EquipmentPreview* card = cell.preview.get();
  if (!card || packs.size() >= 3) return;
  // A piece of the top rank has no next rank to be forged into, so it is refused with a notice.
  if (pieceRank(card->equipment) >= EquipmentDatabase::rankMax) {
    NotificationManager::PushNotice(language::LanguageManager::GetText("notice_equipment_rankMax"));
    return;
  }
  packs.push_back(&cell);
  // Marks the cell as used at once, before the effect plays, so a second tap during the effect
  // does nothing.
  Setup();
  const size_t at = packs.size() - 1;
  eng::Transform* target = nullptr;
  if (at < equipmentIns.size())
    if (HeroEquipmentSmithyUsingItem* in = equipmentIns[at].get()) target = &in->transform();
  // The effect may end after this forge is gone, so the callback holds a handle and checks it
  // instead of keeping this.
  eng::Handle<HeroEquipmentSmithy> self = this;
  auto done = [self] {
    if (HeroEquipmentSmithy* forge = self.get()) forge->SetupSmithy();
  };
  if (EffectManager* effects = EffectManager::Instance())
    effects->Hint(&cell.transform(), target, done);
  else
    done();
}

void HeroEquipmentSmithy::Remove(HeroEquipmentSmithyUsingItem& card) {
  EquipmentPreview* preview = card.preview.get();
  if (!preview) return;
  const int key = preview->key();
  // The input card is matched to its grid cell by piece key. The later choices move up one place:
  // with the first of three removed, the second becomes the first.
  auto it = std::find_if(packs.begin(), packs.end(), [&](const auto& h) {
    const HeroEquipmentSmithyItem* cell = h.get();
    return cell && cell->preview && cell->preview->key() == key;
  });
  if (it == packs.end()) return;
  packs.erase(it);
  Setup();
  SetupSmithy();
}

// A copy of the first piece with its rank raised by one, so the key, level and worn state shown
// are those of the first piece. An empty list gives a default piece.
EquipmentPiece HeroEquipmentSmithy::GetEquipmentCombine(const std::vector<EquipmentPiece>& picked) {
  if (picked.empty()) return {};
  EquipmentPiece combined = picked.front();
  std::get<1>(combined.second) += 1;
  return combined;
}

void HeroEquipmentSmithy::Upgrade() {
  const std::vector<EquipmentPiece> picked = chosen();
  if (picked.size() < 3 || !heroDatabase) {
    NotificationManager::PushNotice(language::LanguageManager::GetText("notice_NotEnoughEquipmentEnchane"));
    return;
  }
  // One save for the rank-up and both deletions: a stop in between can
  // neither duplicate nor lose a piece.
  auto forged = heroDatabase->ForgeEquipment(picked[0].first, picked[1].first, picked[2].first);
  if (!forged) {
    // A refused forge plays no sound and opens no board; the grid is built again from the hero's
    // present data and the choice is cleared.
    Show(heroDatabase);
    return;
  }
  AudioManager::PlaySoundStatic("upgrade_success");
  // Rebuilt before the board opens, so the forge behind it already shows the pieces as they are
  // after forging.
  Show(heroDatabase);
  if (BoardEquipmentUnlocked* board = boardUnlocked.get()) {
    board->gameObject().setActive(true);
    board->Setup(*forged);
  }
}

void BoardEquipmentUnlocked::Setup(const EquipmentPiece& piece) {
  if (EquipmentPreview* card = preview.get()) card->Setup(piece);
  if (eng::Text* t = describeText.get()) {
    auto database = ResourcesData::GetEquipmentDatabase(pieceKind(piece));
    // The piece arrives with its new rank, so this text describes what it gives now.
    t->setText(database ? database->GetAbilities(pieceRank(piece), pieceLevel(piece)).GetDescribesParagraph()
                        : std::string{});
  }
}

void BoardEquipmentUnlocked::Close() { gameObject().setActive(false); }
