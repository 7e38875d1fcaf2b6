/*
 * Checks that tile data from a built yard mesh passes nav::CheckTileData, and that the same data
 * with one kind of damage is refused. Each entry of the damage table edits the bytes of one tile,
 * mostly through a view that maps the raw buffer onto Detour's structures. The parameterised test
 * then expects the entry's reason text twice: from the checker directly, and from
 * NavMesh::FromTiles, which must return no mesh.
 */
#include "engine/navigation/nav_tile_check.hpp"

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <recastnavigation/DetourNavMesh.h>

#include "engine/navigation/nav_mesh.hpp"
#include "nav_test_level.hpp"

namespace burrow {
namespace {

// A tile laid open the way Detour lays it out, so a case can damage one field.
struct TileView {
  // These pointers alias the caller's buffer, so a write through them damages the tile itself;
  // resizing the vector invalidates them.
  dtMeshHeader* header;
  float* verts;
  dtPoly* polys;
  dtPolyDetail* details;
  unsigned char* detailTris;
  dtBVNode* nodes;

  // Walks the sections in Detour's order, taking their sizes from the header's counts. The buffer
  // must hold a whole tile with true counts, because a changed count shifts every section after
  // it; the header alone stays put at offset zero.
  explicit TileView(std::vector<unsigned char>& data) {
    // Each section is padded to a multiple of 4 bytes: 5 becomes 8, while 8 stays 8.
    auto align = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
    unsigned char* at = data.data();
    header = reinterpret_cast<dtMeshHeader*>(at);
    at += align(sizeof(dtMeshHeader));
    verts = reinterpret_cast<float*>(at);
    at += align(sizeof(float) * 3 * static_cast<std::size_t>(header->vertCount));
    polys = reinterpret_cast<dtPoly*>(at);
    at += align(sizeof(dtPoly) * static_cast<std::size_t>(header->polyCount));
    // Links and, further down, detail vertices are stepped over without a pointer, as no case
    // damages them.
    at += align(sizeof(dtLink) * static_cast<std::size_t>(header->maxLinkCount));
    details = reinterpret_cast<dtPolyDetail*>(at);
    at += align(sizeof(dtPolyDetail) * static_cast<std::size_t>(header->detailMeshCount));
    at += align(sizeof(float) * 3 * static_cast<std::size_t>(header->detailVertCount));
    detailTris = at;
    // Four bytes per triangle: three vertex indices and one of edge flags.
    at += align(4 * static_cast<std::size_t>(header->detailTriCount));
    // In a node, i >= 0 is a leaf's polygon index; a negative i is the distance to skip when the
    // box is missed.
    nodes = reinterpret_cast<dtBVNode*>(at);
  }
};

struct DamageCase {
  const char* name;
  std::function<void(std::vector<unsigned char>&)> damage;
  // A fragment the refusal message must contain, so a tile refused for some other reason fails the
  // case.
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw
// bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

const DamageCase kDamage[] = {
    {"Magic", [](auto& d) { TileView(d).header->magic = 0; }, "not Detour tile data"},
    {"DetourVersion", [](auto& d) { TileView(d).header->version = DT_NAVMESH_VERSION + 1; }, "version"},
    {"AnotherCell", [](auto& d) { TileView(d).header->x += 1; }, "the data is for tile"},
    {"Layer", [](auto& d) { TileView(d).header->layer = 1; }, "layer 1"},
    {"NegativeCount", [](auto& d) { TileView(d).header->detailTriCount = -1; }, "out of range"},
    {"HugeCount", [](auto& d) { TileView(d).header->maxLinkCount = std::numeric_limits<int>::max(); },
     "out of range"},
    {"MorePolygonsThanData",
     [](auto& d) {
       // The three counts rise together so that they still agree with one another, leaving the
       // data size as the mismatch.
       TileView(d).header->polyCount += 1;
       TileView(d).header->detailMeshCount += 1;
       TileView(d).header->offMeshBase += 1;
     },
     "where the header describes"},
    {"OffMeshConnections", [](auto& d) { TileView(d).header->offMeshConCount = 1; }, "off-mesh"},
    {"CutShort", [](auto& d) { d.resize(d.size() - 4); }, "where the header describes"},
    {"NotANumberVertex", [](auto& d) { TileView(d).verts[1] = std::numeric_limits<float>::quiet_NaN(); },
     "not a number"},
    {"NotANumberBounds",
     [](auto& d) { TileView(d).header->bmax[0] = std::numeric_limits<float>::infinity(); }, "not numbers"},
    {"PolygonVertexMissing", [](auto& d) { TileView(d).polys[0].verts[1] = 0xfff0; }, "missing vertex"},
    {"PolygonCorners", [](auto& d) { TileView(d).polys[0].vertCount = 9; }, "corners"},
    {"PolygonType", [](auto& d) { TileView(d).polys[0].setType(DT_POLYTYPE_OFFMESH_CONNECTION); },
     "not ground"},
    {"NeighbourMissing",
     [](auto& d) {
       TileView view(d);
       // Neighbours are stored as index + 1, with 0 for none. With 5 polygons this writes 6,
       // meaning index 5, one past the last.
       view.polys[0].neis[0] = static_cast<unsigned short>(view.header->polyCount + 1);
     },
     "missing neighbour"},
    {"DetailPastItsArrays", [](auto& d) { TileView(d).details[0].vertBase = 0x7fffffff; }, "reaches past"},
    {"DetailTriangleVertexMissing", [](auto& d) { TileView(d).detailTris[0] = 250; }, "missing vertex"},
    {"TreeLeafPolygonMissing", [](auto& d) { TileView(d).nodes[0].i = 1 << 20; }, "missing polygon"},
    {"TreeSkipsPastItsEnd", [](auto& d) { TileView(d).nodes[0].i = std::numeric_limits<int>::min(); },
     "skips past"},
};

class NavTileCheckTest : public ::testing::TestWithParam<DamageCase> {};

TEST(NavTileCheck, AcceptsEveryTileTheBuilderMakes) {
  const auto mesh = NavMesh::Build(test::YardSource());
  const auto tiles = mesh->Tiles();
  ASSERT_FALSE(tiles.empty());
  for (const NavMeshTile& tile : tiles) {
    EXPECT_EQ(nav::CheckTileData(tile.data, tile.x, tile.z), std::nullopt) << tile.x << ", " << tile.z;
  }
  // Empty data has no header to read and must be refused too.
  EXPECT_NE(nav::CheckTileData(std::span<const unsigned char>(), 0, 0), std::nullopt);
}

TEST_P(NavTileCheckTest, RefusesDamagedTileAndTheMeshIsNotMade) {
  const NavMeshSource source = test::YardSource();
  const auto mesh = NavMesh::Build(source);
  std::vector<NavMeshTile> tiles = mesh->Tiles();
  // Pick a tile with a bounding-volume tree and detail triangles, as every built tile has.
  ASSERT_GT(TileView(tiles[0].data).header->bvNodeCount, 0);
  GetParam().damage(tiles[0].data);

  // The cell comes from the tile record, not the damaged header, which is how a shifted header x
  // shows up.
  const auto problem = nav::CheckTileData(tiles[0].data, tiles[0].x, tiles[0].z);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find(GetParam().reason), std::string::npos) << *problem;

  std::string why;
  EXPECT_EQ(NavMesh::FromTiles(source, {}, tiles, why), nullptr);
  EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
}

// Case names become test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Fields, NavTileCheckTest, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace burrow
