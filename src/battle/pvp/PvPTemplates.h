#pragma once
#include "engine/core/Template.h"

class BaseObject;
class TeamPvP;

// The units of the two-team battle: for every tower level its two-team
// variant (the tower's template with a team record on its unit), and for
// every hero the bot figure its record names (the hero's template with a
// team record). Names registered already are kept.
void RegisterPvPUnitTemplates(eng::Templates& templates);

// In the two-team battle, `made` joins the team of the unit that made it (a
// barracks' soldier its barracks, a hero's escort or pet its hero, a clone
// its spawner): its own team record gets the maker's team and id and is
// entered in the registry. The record made; null outside the mode, for a
// null unit, or when the maker has no team (then nothing changes).
TeamPvP* ShareTeamPvp(const BaseObject* maker, BaseObject* made);

// In the two-team battle, `made` joins the player's team: the units of the
// player's perks (the player chose them). Null outside the mode.
TeamPvP* JoinPlayerTeamPvp(BaseObject* made);
