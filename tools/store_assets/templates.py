"""The templates: fixtures and employees, their placement ghosts, crates, the stock box, the carried-box
preview, item models, dust effects and interface rows. Returns {template name: (comment, root, base)}."""
from build import C, N, rep, box, shape, point, U, rect, full, label, button
from catalogue_table import GOODS, FURNITURE, CATEGORY_COLOUR

NORAY, BOX, SHELF_BAR, FIXTURE, BIGBOX, PRICETAG = 2, 6, 8, 11, 12, 13
SIDECASHIER, VENDING, RESTOCKER = 18, 19, 21


def M(name):
    return "asset:material/" + name


# Shelf units: bars x slots, item base heights, slot spacing, footprint, accepted categories.
SHELF_KINDS = {
    "Shelf - Single": dict(heights=[0.25, 0.70, 1.15, 1.70], slots=6, step=0.3, w=2.0, d=0.6, h=2.1,
                           capable=["Snacks", "Pantry", "Household", "Beverages"], rotate=False,
                           body="ShelfWood"),
    "Shelving - Prefab": dict(heights=[0.25, 0.70, 1.15, 1.70], slots=10, step=0.3, w=3.0, d=0.6, h=2.1,
                              capable=["Snacks", "Pantry", "Household", "Beverages"], rotate=False,
                              body="ShelvingMetal"),
    "Fridge": dict(heights=[0.35, 0.85, 1.35], slots=6, step=0.3, w=2.0, d=0.8, h=2.0,
                   capable=["Fridge", "Beverages"], rotate=True, body="FridgeBody"),
    "Freezer": dict(heights=[0.45, 0.80], slots=8, step=0.24, w=2.0, d=0.9, h=1.2, capable=["Frozen"],
                    rotate=False, body="FreezerBody"),
}


def shelf_model(kind, k, ghost=False):
    """The unit's visible parts; a ghost draws the same shape in its ghost material."""
    w, d, h = k["w"], k["d"], k["h"]
    mat = M("GhostValid") if ghost else M(k["body"])
    parts = [box("Base", (0, 0.05, 0), (w, 0.1, d), mat),
             box("SideL", (-w / 2 + 0.025, h / 2, 0), (0.05, h, d), mat),
             box("SideR", (w / 2 - 0.025, h / 2, 0), (0.05, h, d), mat),
             box("Back", (0, h / 2, -d / 2 + 0.02), (w, h, 0.04), mat)]
    for i, y in enumerate(k["heights"]):
        parts.append(box("Board%02d" % (i + 1), (0, y - 0.015, 0), (w - 0.1, 0.03, d - 0.04), mat))
    if kind == "Fridge":
        parts.append(box("Top", (0, h - 0.05, 0), (w, 0.1, d), mat))
        parts.append(box("Glass", (0, h / 2, d / 2 - 0.01), (w - 0.1, h - 0.2, 0.02),
                         M("GhostValid") if ghost else M("FridgeGlass")))
    if kind == "Freezer":
        parts.append(box("FrontWall", (0, 0.45, d / 2 - 0.03), (w, 0.9, 0.06), mat))
    return N("Model", children=parts)


def bar(i, y, k):
    name = "Bar%02d" % i
    n, step, w, d = k["slots"], k["step"], k["w"], k["d"]
    x0 = -step * (n - 1) / 2
    at = "@" + name
    slot = C("SlotData", needRotate=k["rotate"], myParentShelf=at + ":ShelfData",
             myPriceSetParent01=at + "/Tag:PriceSet", myPriceSetParent02=at + "/Tag:PriceSet")
    if k["rotate"]:
        # Fridge slots sit 1.3 above their group, so the upright drink pose (local y 1.3) and the
        # recorded tilted pose of chilled goods share one height.
        slots = N("Slots", children=[rep(n, name + "_S{n}", N("s", slot, pos=(x0, 1.3, 0), rot=(-15, 0, 0)),
                                          step=(step, 0, 0))], pos=(0, -1.3, 0))
    else:
        slots = N("Slots", children=[rep(n, name + "_S{n}", N("s", slot, pos=(x0, 0, 0)), step=(step, 0, 0))])
    prompt_size = (w - 0.08, 0.36, d - 0.08)
    tag = N("Tag", C("PriceSet", priceTag=at + "/Tag/Label", mySlot=at + "/Slots/*"),
            pos=(0, -0.045, d / 2 + 0.02),
            children=[N("Label", C("Canvas", renderMode="world"), C("RectTransform", sizeDelta=[140, 50]),
                        C("Image", color="#FFF6D0"), C("BoxCollider", size=[140, 50, 10]),
                        C("Animator", states=[{"name": "Idle", "length": 1, "loop": True},
                                              {"name": "Pulse", "length": 0.6, "loop": True}]),
                        C("ChangeItemPrice"), layer=PRICETAG, rot=(0, 180, 0), scale=0.001,
                        children=[U("Text", full(), C("Text", text="0.00$", fontSize=36, color="#202020",
                                                      alignment="center"))])])
    return N(name,
             C("BoxCollider", enabled=False, center=[0, 0.18, 0], size=[w - 0.1, 0.36, d - 0.1]),
             C("ShelfData", slots=at + "/Slots/*", slotDataL=at + "/Slots/*:SlotData",
               promptChildren=at + "/FillPrompt", promptErase=at + "/ErasePrompt",
               MaximumItemCanBe=n, itemPriceChange=at + "/Tag/Label:ChangeItemPrice"),
             layer=SHELF_BAR, pos=(0, y, 0),
             children=[box("FillPrompt", (0, 0.18, 0.02), prompt_size, M("PromptFill"),
                           C("SetClick", CLickWay="Fill"), active=False),
                       box("ErasePrompt", (0, 0.18, 0.02), prompt_size, M("PromptErase"),
                           C("SetClick", CLickWay="Erase"), active=False),
                       slots, tag])


def shelf_fixture(kind):
    k = SHELF_KINDS[kind]
    w, d, h = k["w"], k["d"], k["h"]
    bars = [bar(i + 1, y, k) for i, y in enumerate(k["heights"])]
    root = N(kind,
             C("BoxCollider", center=[0, h / 2, 0], size=[w, h, d]),
             C("NavObstacle", center=[0, h / 2, 0], size=[w, h, d]),
             C("ShelfDataHolder", UniqueID="", instiatedItem=False,
               slots=["@Bar%02d/Slots/*" % (i + 1) for i in range(len(bars))],
               shelfBars="@Bar*:ShelfData", Capable=k["capable"], myType="template:ghost/" + kind,
               arriveWaypoint="@ArrivePoint"),
             C("Activator", shelfColliders="@Bar*:BoxCollider"),
             layer=FIXTURE,
             children=[shelf_model(kind, k), point("ArrivePoint", (0, 0, d / 2 + 0.6), (0, 180, 0))] + bars)
    return root


def renderer_paths(node, kinds, prefix="@"):
    """Paths of every object under `node` (itself included) that carries a renderer of one of `kinds`."""
    here = prefix + node["name"]
    out = [here] if any(c["type"] in kinds for c in node.get("components", [])) else []
    for ch in node.get("children", []):
        out += renderer_paths(ch, kinds, here + "/")
    return out


def ghost(kind, model, size, skin=False):
    """The placement preview of a kind: same name and shape, trigger box raised 0.05 above the pivot and
    0.05 smaller on each side, so that it never touches the floor or a neighbour standing flush.
    `myRenderers` lists every renderer of the model, skinned ones included (a bare object path takes the
    object's renderer of either kind); `mySkinRenderers` the skinned ones again, for `skin`."""
    w, h, d = size
    rg = C("RaycastGhost", myRenderers=renderer_paths(model, ("MeshRenderer", "SkinnedRenderer")),
           materials=[M("GhostInvalid"), M("GhostValid")],
           myType="template:fixture/" + kind, skin=skin, tweenEase="InOutSine")
    if skin:
        rg["mySkinRenderers"] = [p + ":SkinnedRenderer" for p in renderer_paths(model, ("SkinnedRenderer",))]
    return N(kind, rg,
             C("BoxCollider", enabled=False, isTrigger=True, center=[0, 0.05 + (h - 0.05) / 2, 0],
               size=[w - 0.1, h - 0.05, d - 0.1]),
             C("RigidBody", isKinematic=True, useGravity=False),
             layer=NORAY, children=[model])


def ghostify(model, skinned=False):
    """A copy of a model whose renderers draw in the ghost material."""
    import copy
    m = copy.deepcopy(model)

    def walk(n):
        for c in n.get("components", []):
            if c["type"] in ("MeshRenderer", "SkinnedRenderer"):
                c["material"] = M("GhostValid")
        for ch in n.get("children", []):
            walk(ch)
    walk(m)
    return m


def vending_model(ghost=False):
    g = M("GhostValid") if ghost else None
    return N("Model", children=[
        box("Body", (0, 0.95, 0), (0.9, 1.9, 0.8), g or M("VendingBody")),
        box("Window", (0.1, 1.15, 0.41), (0.55, 1.1, 0.02), g or M("VendingGlass")),
        box("Panel", (-0.33, 1.1, 0.41), (0.16, 0.5, 0.02), g or M("DarkPlastic")),
        box("Tray", (0.1, 0.35, 0.41), (0.55, 0.15, 0.02), g or M("DarkPlastic"))])


def vending_fixture():
    return N("VendingMachine04",
             C("BoxCollider", center=[0, 0.95, 0], size=[0.9, 1.9, 0.8]),
             C("NavObstacle", center=[0, 0.95, 0], size=[0.9, 1.9, 0.8]),
             C("VendingMachineData", HourRate=40, ProfitRate=2.5, VendingArrive="@BuyPoint",
               sideArrive=["@Side01", "@Side02", "@Side03"], myType="template:ghost/VendingMachine04",
               UniqueID="", Instiated=False),
             layer=VENDING,
             children=[vending_model(), point("BuyPoint", (0, 0, 0.9), (0, 180, 0)),
                       point("Side01", (1.2, 0, 0.7), (0, 180, 0)), point("Side02", (-1.2, 0, 0.7), (0, 180, 0)),
                       point("Side03", (0, 0, 1.9), (0, 180, 0))])


def figure(shirt, ghost=False, skinned=True):
    """A simple standing figure: body, head, cap. Skinned renderers (a rigged model drawn in its rest pose)."""
    t = "SkinnedRenderer" if skinned else "MeshRenderer"
    g = M("GhostValid") if ghost else None
    return [N("Body", C(t, shape="capsule", material=g or M(shirt)), pos=(0, 0.8, 0), scale=(0.5, 0.8, 0.36)),
            N("Head", C(t, shape="sphere", material=g or M("Skin")), pos=(0, 1.72, 0), scale=0.26),
            N("Cap", C(t, shape="box", material=g or M(shirt)), pos=(0, 1.86, 0.03), scale=(0.24, 0.06, 0.28))]


def side_cashier_model(ghost=False):
    g = M("GhostValid") if ghost else None
    return N("Model", children=[box("Counter", (0, 0.475, 0), (1.6, 0.95, 0.6), g or M("SideCounter")),
                                box("Till", (0.5, 1.05, -0.1), (0.35, 0.2, 0.3), g or M("DarkPlastic"))]
             + [N("Figure", pos=(0, 0, -0.6), children=figure("ShirtRed", ghost))])


def side_cashier_fixture():
    slots = [rep(4, "ItemSlot{n}", N("s", C("Occupy"), pos=(-0.7, 0.95, z)), step=(0.2, 0, 0), start=s)
             for s, z in ((1, -0.12), (5, 0.0), (9, 0.12))]
    return N("SideCashier",
             C("BoxCollider", center=[0, 0.9, -0.25], size=[1.6, 1.8, 1.2]),
             C("NavObstacle", center=[0, 0.9, -0.25], size=[1.6, 1.8, 1.2]),
             C("SideCashier", WaitPoints="@Wait*", ItemEmployeeSlot="@ItemSlots/*", CustomerBasketParent="@BasketSpot",
               arriveWaypoint="@CustomerPoint", myType="template:ghost/SideCashier", UniqueID="",
               Instiated=False),
             C("SideCashierDeducter"),
             layer=SIDECASHIER,
             children=[N("Counter", children=side_cashier_model().get("children")[:2]),
                       point("CustomerPoint", (0, 0, 0.9), (0, 180, 0)),
                       point("Wait01", (0, 0, 1.8), (0, 180, 0)), point("Wait02", (0, 0, 2.6), (0, 180, 0)),
                       point("Wait03", (0, 0, 3.4), (0, 180, 0)),
                       point("BasketSpot", (0.55, 0.95, 0.1)),
                       N("ItemSlots", children=slots),
                       N("Employee", C("SideCashierNPC", sideCashierMain="@:SideCashier",
                                       handParent="@Employee/Hands/HoldPoint"),
                         C("Animator", states=[{"name": "Idle", "length": 1, "loop": True},
                                               {"name": "Scan", "length": 0.8}]),
                         pos=(0, 0, -0.6),
                         children=figure("ShirtRed") + [N("Hands", pos=(0, 1.0, 0.3),
                                                          children=[point("HoldPoint", (0, 0, 0.05))])])])


def restocker_fixture():
    return N("Restocker",
             C("CapsuleCollider", radius=0.3, height=1.8, center=[0, 0.9, 0]),
             C("StockerAI", stockAnimator="@Model:Animator", walkAgent="~:NavAgent",
               BoxParentHand="@Model/Arms/BoxPoint", myType="template:ghost/Restocker", UniqueID="",
               Instiated=False),
             C("NavAgent", speed=2.5, stoppingDistance=0.5),
             C("NavDestination"),
             layer=RESTOCKER,
             children=[N("Model", C("Animator", floats=["Speed"], layers=[1, 0, 0],
                                     states=[{"name": "Movement", "length": 1, "loop": True},
                                             {"name": "PickBox", "length": 0.8}]),
                         children=figure("ShirtYellow") + [N("Arms", pos=(0, 1.0, 0.45),
                                                             children=[point("BoxPoint", (0, 0, 0))])])])


def crate_base():
    return N("Crate",
             C("BoxCollider", center=[0, 0.5, 0], size=[1, 1, 1]),
             C("RigidBody", mass=15),
             C("BigBoxDataHolder", UniqueID="", instiatedItem=False, myType="", myPrefabType=None),
             layer=BIGBOX,
             children=[box("Model", (0, 0.5, 0), (1, 1, 1), M("Cardboard")),
                       box("Band", (0, 0.62, 0), (1.02, 0.18, 1.02), M("Cardboard")),
                       N("Picture", C("Canvas", renderMode="world"), C("RectTransform", sizeDelta=[300, 300]),
                         pos=(0, 0.45, 0.511), rot=(0, 180, 0), scale=0.002,
                         children=[U("Art", full(), C("Image", sprite="", raycastTarget=False))])])


CRATE_BAND = {"Shelf-Single": "ShelfWood", "Fridge": "FridgeBody", "Freezer": "FreezerBody",
              "SideCashier": "SideCounter", "VendingMachine04": "VendingBody", "Restocker": "ShirtYellow"}
CRATE_GHOST = {"Shelf-Single": "Shelf - Single", "Fridge": "Fridge", "Freezer": "Freezer",
               "SideCashier": "SideCashier", "VendingMachine04": "VendingMachine04", "Restocker": "Restocker"}


def crate(kind, sprite):
    return N("Crate - " + kind,
             C("BigBoxDataHolder", myType=kind, myPrefabType="template:ghost/" + CRATE_GHOST[kind]),
             children=[N("Band", C("MeshRenderer", material=M(CRATE_BAND[kind]))),
                       N("Picture", children=[N("Art", C("Image", sprite=sprite))])])


def stock_box():
    slot = lambda z: N("s", C("SlotListener"), pos=(-0.21, 0.05, z),
                       children=[point("Rise", (0, 0.45, 0))])
    return N("StockBox",
             C("BoxCollider", center=[0, 0.175, 0], size=[0.6, 0.35, 0.4]),
             C("RigidBody", mass=2),
             C("Outline", enabled=False, color="#FFC000", width=3),
             C("ClipAnimation", clips=[{"name": "Open", "length": 0.4}, {"name": "Close", "length": 0.4}]),
             C("ObjectDrop", enabled=False), C("ObjectDropNPC", enabled=False),
             C("BoxClass"),
             C("BoxDataHolder", UniqueID="", instiatedItem=False, secretItemId="", secretAmount=0,
               Slots="@BoxSlot*", slotListeners="@BoxSlot*:SlotListener", itemImage="@Label/Icon:Image",
               trashItem="sprites/ui/empty_box.png", infoCanvas="@Label", npcCanvas="@RestockerMarker",
               infoCanvasCount="@Label/Count:Text", effect="~:Outline"),
             layer=BOX,
             children=[N("Model", children=[box("Carton", (0, 0.175, 0), (0.6, 0.35, 0.4), M("Cardboard")),
                                            box("FlapL", (-0.15, 0.355, 0), (0.3, 0.01, 0.4), M("CardboardDark")),
                                            box("FlapR", (0.15, 0.355, 0), (0.3, 0.01, 0.4), M("CardboardDark"))]),
                       rep(4, "BoxSlot{n}", slot(-0.09), step=(0.14, 0, 0)),
                       rep(4, "BoxSlot{n}", slot(0.09), step=(0.14, 0, 0), start=5),
                       N("Label", C("Canvas", renderMode="world"), C("RectTransform", sizeDelta=[300, 300]),
                         C("LookAtPlayer"), pos=(0, 0.7, 0), scale=0.001,
                         children=[U("Icon", rect(pos=(0, -30), size=(250, 250)),
                                     C("Image", sprite="sprites/ui/empty_box.png", raycastTarget=False)),
                                   U("Count", rect(pos=(0, 130), size=(300, 80)),
                                     C("Text", text="x0", fontSize=70, color="#FFFFFF", alignment="center"))]),
                       N("RestockerMarker", active=False, pos=(0, 0.95, 0),
                         children=[shape("Arrow", "sphere", (0, 0, 0), 0.12, M("ShirtYellow"))])])


def box_ghost():
    return N("BoxGhost",
             C("BoxRaycasting", boxRenderers=["@Model:SkinnedRenderer"]),
             C("BoxCollider", enabled=False, isTrigger=True, center=[0, 0.2, 0], size=[0.55, 0.3, 0.35]),
             C("RigidBody", isKinematic=True, useGravity=False),
             layer=NORAY,
             children=[N("Model", C("SkinnedRenderer", shape="box", material=M("GhostValid")),
                         pos=(0, 0.175, 0), scale=(0.6, 0.35, 0.4))])


def dust(name, size, count, duration):
    return N(name, C("Particles", duration=duration, loop=False, playOnAwake=True, color="#E6DCC8",
                     size=size, count=count), C("AutoDestroy"))


def toast():
    return U("Toast", rect(size=(540, 64)),
             C("ScaleUp", targetScale=[1, 1], duration=0.2, ScaleBack=True, invokeWait=2.0, durationDown=0.3,
               destroy=True),
             scale=(0, 0, 1),
             children=[U("Panel", full(), C("Image", color="#202833E6", raycastTarget=False),
                         children=[U("Text", full(), C("Text", text="", fontSize=26, color="#FFFFFF",
                                                       alignment="center", richText=True))])])


def receipt_row():
    return U("ReceiptRow", rect(size=(360, 36)), C("BasketSellData", ItemUI="@Name:Text", PriceUI="@Price:Text"),
             children=[label("Name", "", rect((0, 0.5), pivot=(0, 0.5), pos=(8, 0), size=(240, 34)), size=24,
                             align="left"),
                       label("Price", "$0.00", rect((1, 0.5), pivot=(1, 0.5), pos=(-8, 0), size=(110, 34)),
                             size=24, align="right")])


def catalogue_card():
    t = lambda n, s, y, sz=24, al="left": label(n, s, rect((0, 0), pivot=(0, 0), pos=(150, y), size=(280, 36)),
                                                size=sz, color="#202020", align=al)
    return U("CatalogueCard", rect(size=(440, 220)),
             C("ItemSpecification", ItemName="@Name:Text", ItemDescription="@Description:Text",
               ItemType="@Category:Text", ItemPrice="@Price:Text", ItemImage="@Picture:Image",
               myImage="@Background:Image", BasketOrder="@Adding/AddToBasket",
               BasketLinePrefab="template:ui/BasketLine", Adding="@Adding", SimpleAdding="@AddFurniture",
               amountField="@Adding/Amount:InputField", LevelLock="@Lock", LevelLockTier="@Lock/Label:Text",
               slotImages=["sprites/ui/card_goods.png", "sprites/ui/card_locked.png"]),
             children=[U("Background", full(), C("Image", sprite="sprites/ui/card_goods.png", color="#F4F1EA")),
                       U("Picture", rect((0, 0), pivot=(0, 0), pos=(12, 12), size=(128, 128)), C("Image")),
                       t("Name", "", 10, 28), t("Description", "", 48, 18), t("Category", "", 82, 18),
                       t("Price", "$0", 112, 26),
                       U("Adding", rect((0, 1), pivot=(0, 1), pos=(12, -12), size=(416, 56)), active=False,
                         children=[button("Minus", "-", rect((0, 0.5), pivot=(0, 0.5), size=(56, 56)),
                                          on_click=[{"target": "@:ItemSpecification", "method": "Decrease"}]),
                                   U("Amount", rect((0, 0.5), pivot=(0, 0.5), pos=(64, 0), size=(80, 56)),
                                     C("Image", color="#FFFFFF"),
                                     C("InputField", contentType="integer", text="0",
                                       textComponent="@Adding/Amount/Text:Text"),
                                     children=[label("Text", "0", full(), size=26, color="#202020")]),
                                   button("Plus", "+", rect((0, 0.5), pivot=(0, 0.5), pos=(152, 0), size=(56, 56)),
                                          on_click=[{"target": "@:ItemSpecification", "method": "Increase"}]),
                                   button("AddToBasket", "ADD", rect((1, 0.5), pivot=(1, 0.5), size=(180, 56)),
                                          on_click=[{"target": "@:ItemSpecification", "method": "CreateList"}],
                                          color="#1F9D55", active=False)]),
                       button("AddFurniture", "ADD", rect((1, 1), pivot=(1, 1), pos=(-12, -12), size=(180, 56)),
                              on_click=[{"target": "@:ItemSpecification", "method": "CreateList"}],
                              color="#1F9D55", active=False),
                       U("Lock", full(), C("Image", color="#000000B0"), active=False,
                         children=[label("Label", "", full(), size=34)])])


def basket_line():
    return U("BasketLine", rect(size=(520, 56)),
             C("BasketOrderData", ItemName="@Name:Text", ItemCalculatedPrice="@Price:Text"),
             children=[label("Name", "", rect((0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(280, 50)), size=24,
                             align="left"),
                       label("Price", "$0.00", rect((1, 0.5), pivot=(1, 0.5), pos=(-80, 0), size=(140, 50)),
                             size=24, align="right"),
                       button("Remove", "X", rect((1, 0.5), pivot=(1, 0.5), pos=(-8, 0), size=(56, 50)),
                              on_click=[{"target": "@:BasketOrderData", "method": "RemoveOrder"}],
                              color="#C0392B")])


def item_base():
    return N("Item", C("AnimateObject"), children=[N("Model", C("MeshRenderer", shape="box"))])


def item(name, shape_kind, size, material):
    w, h, d = size
    scale = (w, h / 2, d) if shape_kind in ("cylinder", "capsule") else (w, h, d)
    return N("Item - " + name,
             children=[N("Model", C("MeshRenderer", shape=shape_kind, material=material), pos=(0, h / 2, 0),
                         scale=scale)])


def all_templates(item_material, furniture_sprite):
    t = {}
    for kind in SHELF_KINDS:
        t["fixture/" + kind] = ("The shelf unit \"%s\": bars, slots and price tags." % kind, shelf_fixture(kind), None)
        k = SHELF_KINDS[kind]
        t["ghost/" + kind] = ("Placement preview of \"%s\"." % kind,
                              ghost(kind, shelf_model(kind, k, ghost=True), (k["w"], k["h"], k["d"])), None)
    t["fixture/VendingMachine04"] = ("The vending machine.", vending_fixture(), None)
    t["ghost/VendingMachine04"] = ("Placement preview of the vending machine.",
                                   ghost("VendingMachine04", vending_model(ghost=True), (0.9, 1.9, 0.8)), None)
    t["fixture/SideCashier"] = ("The side cashier: a till with its employee.", side_cashier_fixture(), None)
    t["ghost/SideCashier"] = ("Placement preview of the side cashier.",
                              ghost("SideCashier", side_cashier_model(ghost=True), (1.6, 1.8, 1.2), skin=True), None)
    t["fixture/Restocker"] = ("The restocker employee.", restocker_fixture(), None)
    t["ghost/Restocker"] = ("Placement preview of the restocker.",
                            ghost("Restocker", N("Model", children=figure("ShirtYellow", ghost=True)),
                                  (0.7, 1.95, 0.7), skin=True), None)
    t["crate/_base"] = ("What every furniture crate shares.", crate_base(), None)
    for _, _, _, kind, _ in FURNITURE:
        t["crate/" + kind] = ("Furniture crate holding \"%s\"." % CRATE_GHOST[kind],
                              crate(kind, furniture_sprite(kind)), "template:crate/_base")
    t["box/StockBox"] = ("The stock box: eight slots, a label and the restocker marker.", stock_box(), None)
    t["preview/BoxGhost"] = ("Where the carried box would land.", box_ghost(), None)
    t["fx/DustSmall"] = ("Puff when an item lands in a slot.", dust("DustSmall", 0.05, 12, 0.6), None)
    t["fx/DustBig"] = ("Puff when a box or fixture lands, is placed or removed.", dust("DustBig", 0.15, 24, 0.8), None)
    t["ui/Toast"] = ("One toast: grows in, waits, shrinks and removes itself.", toast(), None)
    t["ui/ReceiptRow"] = ("One line of the register screen's receipt.", receipt_row(), None)
    t["ui/CatalogueCard"] = ("One card of the computer's catalogue.", catalogue_card(), None)
    t["ui/BasketLine"] = ("One line of the order basket.", basket_line(), None)
    for name, value, coin in MONEY:
        t["money/" + name] = ("Money piece %s handed out as change." % name, money(name, value, coin), None)
    for letter in SHIRTS:
        t["customer/" + letter] = ("Customer figure %s." % letter, customer(letter), None)
    t["item/_base"] = ("What every item model shares: the motion component; no collider, no body.", item_base(), None)
    for name, cat, _, _, _, shp, size, _ in GOODS:
        t["item/" + name] = ("Item model of \"%s\"." % name, item(name, shp, size, item_material(name)),
                             "template:item/_base")
    return t


MONEY = [("Coin005", 0.05, True), ("Coin010", 0.10, True), ("Coin025", 0.25, True), ("Coin050", 0.50, True),
         ("Bill01", 1, False), ("Bill05", 5, False), ("Bill10", 10, False), ("Bill20", 20, False)]


def money(name, value, coin):
    size = (0.03, 0.004, 0.03) if coin else (0.14, 0.002, 0.07)
    return N("Money - " + name,
             C("BoxCollider", size=list(size)),
             C("InteractObject", ChargebackBill=True),
             C("DollarStatus", DollarValue=value, Coin=coin),
             C("TapToBlowUp", forWhatUse="Chargeback"),
             C("Outline", enabled=False, color="#FFE066", width=3),
             C("HoverTrigger"),
             layer=15,
             children=[N("Model", C("MeshRenderer", shape="cylinder" if coin else "box",
                                    material=M("Coin" if coin else "Bill")),
                         scale=(size[0], size[1] / 2, size[2]) if coin else size)])


SHIRTS = {"A": "ShirtBlue", "B": "ShirtGreen", "C": "ShirtPurple"}


def customer(letter):
    held = lambda name, use, flag: N(name, C("BoxCollider", size=[0.2, 0.14, 0.2]), C("InteractObject", **{flag: True}),
                                     C("TapToBlowUp", forWhatUse=use), C("Outline", enabled=False, color="#FFE066", width=3),
                                     layer=15, active=False, pos=(0, 0, 0.1),
                                     children=[box("Model", (0, 0, 0), (0.09, 0.006, 0.055) if name == "Card" else
                                                   (0.14, 0.004, 0.07), M("ShirtYellow" if name == "Card" else "Bill")),
                                               box("Glow", (0, 0.01, 0), (0.12, 0.002, 0.08), M("Glow"))])
    places = [rep(6, "Low{n}", N("p", pos=(-0.12, 0.05, -0.08)), step=(0.05, 0, 0)),
              rep(5, "High{n}", N("p", pos=(-0.1, 0.05, 0.08)), step=(0.05, 0, 0))]
    for p in places:
        p["node"]["scale"] = [0.7, 0.7, 0.7]
    r = N("Customer " + letter,
          # Solid, so the entrance, exit and register zones see it (triggers never report triggers); on
          # the ignore-ray layer, so the aim and taps pass through; the player bumps into it like a figure.
          C("CapsuleCollider", radius=0.3, height=1.8, center=[0, 0.9, 0]),
          C("NPC", MiddlePoint="@MiddlePoint", NPC_Hand="@HandR/HoldPoint", Basket="@HandL/Basket",
            BankCard="@HandR/Card", BankGlow="@HandR/Card/Glow", CashHandy="@HandR/Cash", CashGlow="@HandR/Cash/Glow",
            Bag="@HandL/Bag", basketSlotsLowTier="@HandL/Basket/Low*", basketSlotsHighTier="@HandL/Basket/High*",
            OptimizedLight="asset:outline/CheckoutItemOutline", comingOther=False),
          C("npcChooser", npcList="@Variants/*"),
          C("Animator", floats=["Speed"], layers=[1, 0],
            states=[{"name": s, "length": 1, "loop": s in ("Movement", "HipWait", "HipWaitNoMirror",
                                                           "HipWaitAlternative", "HoldCard")}
                    for s in ("Movement", "HipWait", "HipWaitNoMirror", "HipWaitAlternative", "LowPick", "MiddlePick",
                              "HighPick", "HoldCard")]),
          C("NavAgent", speed=1.6, stoppingDistance=0.1),
          C("NavDestination"),
          C("AudioSource"),
          tag="NPC", layer=NORAY,
          children=[point("MiddlePoint", (0, 1.0, 0)),
                    N("Variants", children=[N("Look%d" % i, children=figure(s)) for i, s in
                                            ((1, SHIRTS[letter]), (2, "ShirtRed"), (3, "ShirtGreen"))]),
                    N("HandR", pos=(0.3, 1.0, 0.2), children=[point("HoldPoint", (0, 0, 0.05)),
                                                             held("Card", "Bankcard", "BankCard"),
                                                             held("Cash", "Cashy", "CashHandy")]),
                    N("HandL", pos=(-0.3, 0.9, 0.2),
                      children=[N("Basket", active=False,
                                  children=[box("Model", (0, 0.06, 0), (0.36, 0.12, 0.26), M("ShirtRed"))] + places),
                                box("Bag", (0, -0.15, 0), (0.3, 0.35, 0.15), M("Cardboard"), active=False)])])
    return r
