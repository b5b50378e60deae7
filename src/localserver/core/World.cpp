/*
 * Looks clubs up by id, and checks that the row exists before building a Club on it.
 */
#include "localserver/core/World.hpp"

#include "localserver/model/Club.hpp"

namespace ozm::local {

bool World::hasClub(int id) {
    return db.exists("SELECT 1 FROM club WHERE ID = ?", id);
}

Club World::club(int id) {
    if (!hasClub(id)) throw Refusal::badRequest("there is no such club");
    return Club(*this, id);
}

}  // namespace ozm::local
