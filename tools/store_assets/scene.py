"""The store scene "MainShopScene": systems, world, player rig and interface; and the loading scene and
"Blank". Metres, y up, z north, floor at y 0 (layout in docs/store-scene.md)."""
from build import (C, N, rep, box, shape, point, U, rect, full, label, button, set_active, call)
from templates import M

HAS = lambda type_name: True  # set by the tool: whether the game declares a component type

NORAY, BOX, FLOOR, SHELF_BAR, FIXTURE, NOBUILD, INTERACT = 2, 6, 7, 8, 11, 14, 15

SFX = ["box_handle", "box_land", "place_a", "place_b", "silence", "toast", "click_soft", "ui_tick", "upgrade",
       "basket_add", "delivery", "eraser", "door_open", "door_close", "scan_beep", "sale", "level_up",
       "silence", "silence", "drawer", "coin_a", "coin_b", "bill", "cash_hand"]

DELIVERY = [(x, 0.6, z) for z in (9.6, 10.4) for x in (-9.2, -8.4, -7.6)]
CRATE_POINTS = [(-9.0, 0.6, 13.3), (-7.8, 0.6, 13.3), (-4.4, 0.6, 13.2), (-3.0, 0.6, 13.2)]
LOOK = [(-1.0, 0, 2.2), (0.0, 0, 3.2), (1.0, 0, 2.2), (2.0, 0, 3.2), (3.0, 0, 2.2), (-1.0, 0, 3.8), (1.5, 0, 4.0),
        (4.8, 0, 2.2), (5.6, 0, 2.8)]
QUEUE = [(-5.2, 0, 6.2 + 0.8 * i) for i in range(5)] + [(-4.4 + 0.8 * i, 0, 9.4) for i in range(5)]


# The register: where Leave puts the player when every wait spot is claimed (beside the register zone,
# off the queue and the no-build strip behind the counter).
LEAVE_POINT = (-7.2, 0, 2.2)


def register_total():
    """The register screen's total: the label and the component that writes the running total into it."""
    node = label("Total", "0.00$", rect((0, 0.7), (1, 0.85), size=(0, 0)), size=40, color="#14EE00")
    node["components"].append(C("BasketTotalPrice"))
    return node


def terminal_input():
    """The card terminal's amount field; typing lights the terminal's glow (the code hides it again for text
    that is not a number and when the sale is settled)."""
    node = input_field("Input", rect(pos=(0, -20), size=(420, 80)), "@UI/Terminal/Input", content="decimal",
                       limit=8, placeholder="0.00")
    for comp in node["components"]:
        if comp.get("type") == "InputField":
            comp["onValueChanged"] = [set_active("@World/Register/Terminal/Glow", True)]
    return node


def floor(name, x0, x1, z0, z1, material, layer, y=0.0, nav=True):
    cs = [C("MeshRenderer", shape="plane", material=material),
          C("BoxCollider", center=[0, -0.05, 0], size=[1, 0.1, 1])]
    if nav:
        cs.append(C("NavSurface", center=[0, -0.05, 0], size=[1, 0.1, 1]))
    return N(name, *cs, layer=layer, pos=((x0 + x1) / 2, y, (z0 + z1) / 2), scale=(x1 - x0, 1, z1 - z0))


def strip(name, x0, x1, z0, z1, material=None):
    """Floor where building is refused but boxes may be dropped; 1 cm above the grid floor."""
    return N(name, C("MeshRenderer", shape="plane", material=M(material or "NoBuildStrip")),
             C("BoxCollider", center=[0, -0.005, 0], size=[1, 0.01, 1]),
             layer=NOBUILD, pos=((x0 + x1) / 2, 0.01, (z0 + z1) / 2), scale=(x1 - x0, 1, z1 - z0))


def wall(name, x0, x1, z0, z1, material="ShopPaint", h=3.0, y0=0.0):
    return box(name, ((x0 + x1) / 2, y0 + h / 2, (z0 + z1) / 2), (x1 - x0, h, z1 - z0), M(material),
               collider=True, obstacle=True)


def trigger(name, center, size, *comps):
    return N(name, C("BoxCollider", isTrigger=True, size=list(size)), *comps, layer=NORAY, pos=center)


def world():
    T = 0.2  # wall thickness
    walls = N("Walls", children=[
        wall("South1", -10, 0, -T / 2, T / 2, "ShopPaint"), wall("South2", 3, 20, -T / 2, T / 2, "ShopPaint"),
        wall("Lintel", 0, 3, -T / 2, T / 2, "Lintel", h=0.6, y0=2.4),
        wall("East", 20 - T / 2, 20 + T / 2, 0, 22, "ShopPaint"),
        wall("North", -10, 20, 22 - T / 2, 22 + T / 2, "ShopPaint"),
        wall("West1", -10 - T / 2, -10 + T / 2, 0, 11.4, "ShopPaint"),
        wall("West2", -10 - T / 2, -10 + T / 2, 12.6, 22, "ShopPaint"),
        wall("BackLintel", -10 - T / 2, -10 + T / 2, 11.4, 12.6, "Lintel", h=0.6, y0=2.4),
        wall("ExpansionWall1", 10 - T / 2, 10 + T / 2, T / 2, 14 - T / 2, "ExpansionWall"),
        wall("ExpansionWall2", -10 + T / 2, 20 - T / 2, 14 - T / 2, 14 + T / 2, "ExpansionWall")])

    # Each leaf swings into the store about its hinge (the left one turns by -95, the right by 95).
    door_leaf = lambda name, x, dx: N(name, C("BoxCollider", center=[dx, 1.1, 0], size=[1.5, 2.2, 0.06]),
                                     C("InteractObject", Door=True, doorOpen=[0, -95 if dx > 0 else 95, 0],
                                       doorClose=[0, 0, 0]),
                                     layer=INTERACT, pos=(x, 0, 0),
                                     children=[box("Glass", (dx, 1.1, 0), (1.4, 2.1, 0.04), M("DoorGlass")),
                                               box("Frame", (dx, 2.17, 0), (1.5, 0.06, 0.07), M("DoorFrame"))])
    door = N("Door", children=[
        door_leaf("DoorLeft", 0.0, 0.75), door_leaf("DoorRight", 3.0, -0.75),
        N("DoorOpener", C("BoxCollider", size=[0.6, 0.4, 0.06]), C("InteractObject", OpenShop=True),
          layer=INTERACT, pos=(3.7, 1.6, 0.15),
          children=[box("FaceOpen", (0, 0, -0.02), (0.6, 0.4, 0.02), M("SignOpen")),
                    box("FaceClosed", (0, 0, 0.02), (0.6, 0.4, 0.02), M("SignClosed"))])])

    facade = N("Facade", children=[
        box("Board", (1.5, 3.35, -0.16), (4.0, 0.7, 0.1), M("Facade")),
        N("ShopNameLabel", C("Canvas", renderMode="world"), C("RectTransform", sizeDelta=[760, 120]),
          pos=(1.5, 3.35, -0.22), scale=0.005,
          children=[U("Name", full(), C("Text", text="My Shop", fontSize=90, color="#FFF4D6", alignment="center"))])])

    store = N("Store", children=[
        floor("GridFloor", -10, 20, 0, 22, M("StoreFloor"), FLOOR),
        N("NoBuild", children=[strip("QueueLine", -5.6, -4.8, 5.6, 9.8), strip("QueueBend", -4.8, -0.8, 9.0, 9.8),
                               strip("BehindCounter", -10, -6.4, 2.8, 7.2), strip("EntranceMat", -0.5, 3.5, 0, 1.6),
                               strip("Storage", -9.9, -6.0, 9.0, 14 - 0.1, "StorageFloor")]),
        walls, door, facade,
        point("RevertPoint", (-8, 0.5, 11)),
        trigger("RescueVolume", (5, -6, 5), (80, 8, 60), C("BoxSaver", revertBack="@World/Store/RevertPoint")),
        N("Lights", children=[N("Sun", C("Light", color="#FFF4E0", intensity=0.9), rot=(55, -35, 0)),
                              N("Ceiling1", C("Light", point=True, color="#FFFFFF", intensity=0.35, range=12),
                                pos=(-3, 2.8, 7)),
                              N("Ceiling2", C("Light", point=True, color="#FFFFFF", intensity=0.35, range=12),
                                pos=(5, 2.8, 7)),
                              N("Ceiling3", C("Light", point=True, color="#FFFFFF", intensity=0.3, range=12),
                                pos=(15, 2.8, 7)),
                              N("Ceiling4", C("Light", point=True, color="#FFFFFF", intensity=0.3, range=14),
                                pos=(5, 2.8, 18))])])

    outside = N("Outside", children=[
        floor("Street", -24, 24, -14, 0, M("Street"), 0),
        floor("BackYard", -16, -10, 8, 16, M("BackYard"), 0)])

    customers = N("Customers", children=[
        point("Spawn0", (-18, 0, -4), (0, 90, 0)), point("Spawn1", (18, 0, -4), (0, -90, 0)),
        trigger("Entrance", (1.5, 1, 0.8), (3, 2, 1.2), C("AudioSource", clip="asset:clip/door_bell"),
                C("NPCEnter", bellClip="asset:clip/door_bell")),
        N("LookPoints", children=[point("Look%02d" % i, p, (0, 0, 0)) for i, p in enumerate(LOOK)]),
        point("WindowLook", (1.5, 1.2, 8)),
        N("Exit", C("BoxCollider", isTrigger=True, size=[3, 2, 3], center=[0, 1, 0]), C("npcKill"),
          layer=NORAY, pos=(1.5, 0, -8), children=[point("ExitPoint", (0, 0, 0))])])

    slots12 = [point("Slot%02d" % (i + 1), (-5.75 - 0.2 * (i % 2), 0.9, 5.3 + 0.2 * (i // 2)), None, C("Occupy"))
               for i in range(12)]
    drawer_parts = [("Coin005", 0.05, True), ("Coin010", 0.10, True), ("Coin025", 0.25, True),
                    ("Coin050", 0.50, True), ("Bill01", 1, False), ("Bill05", 5, False), ("Bill10", 10, False),
                    ("Bill20", 20, False)]

    def compartment(i, name, value, coin):
        x = -0.135 + 0.09 * (i % 4)
        z = -0.06 if i < 4 else 0.06
        money = "template:money/%s" % name
        return N(name,
                 C("MeshRenderer", shape="cylinder" if coin else "box", material=M("Coin" if coin else "Bill")),
                 C("BoxCollider", size=[1, 1, 1] if not coin else [1, 2, 1]),
                 C("InteractObject", DollarBill=True, myFlyBack="@World/Register/CashRegister/Drawer/%s/FlyBack" % name),
                 C("DollarStatus", DollarValue=value, moneyType=money, Coin=coin),
                 C("TapToBlowUp", forWhatUse="Dollar"), C("Outline", enabled=False, color="#FFE066", width=3),
                 layer=INTERACT, pos=(z, 0.03, x), scale=(0.07, 0.01, 0.07) if coin else (0.07, 0.02, 0.08),
                 children=[point("FlyBack", (0, 6, 0))])

    register = N("Register", children=[
        box("Counter", (-6.0, 0.45, 5.0), (0.8, 0.9, 4.0), M("CounterWood"), collider=True, obstacle=True),
        box("CounterTop", (-6.0, 0.905, 5.0), (0.84, 0.01, 4.04), M("CounterTop")),
        N("CounterSlots", children=slots12),
        N("Scanner", C("BoxCollider", isTrigger=True, center=[0, 0.1, 0], size=[0.3, 0.2, 0.3]), C("ScanEnter"),
          layer=NORAY, pos=(-6.0, 0.9, 4.75),
          children=[box("Glass", (0, 0.005, 0), (0.28, 0.01, 0.28), M("ScannerGlass")),
                    point("ScanEnd", (0, 0.05, 0))]),
        N("CashRegister",
          C("CashRegisterHandler", MoneyCanvas="@UI/Cashier/MoneyOverlay",
            changeText="@World/Register/Screen/Change:Text",
            SmallCoinSlots="@World/Register/CashRegister/SmallCoinSlots/*",
            BigCoinSlots="@World/Register/CashRegister/BigCoinSlots/*",
            slotOut="@World/Register/CashRegister/SlotOut", BillCanvas="@UI/Cashier/BillOverlay",
            registerCash="@World/Register/CashRegister/Drawer:Animator"),
          pos=(-6.15, 0.9, 4.2),
          # The drawer stands out towards the cashier, in view of the register camera; its collider is the
          # handle in front of the tray, so the compartments on the tray take their own taps.
          children=[N("Drawer", C("BoxCollider", center=[-0.22, 0.04, 0], size=[0.08, 0.08, 0.34]),
                      C("InteractObject", CashRegister=True),
                      C("Animator", states=[{"name": "CloseRegister", "length": 0.3},
                                            {"name": "OpenRegister", "length": 0.3}], defaultState="CloseRegister"),
                      C("TapToBlowUp", forWhatUse="CashRegister"), C("Outline", enabled=False, color="#FFE066", width=3),
                      layer=INTERACT, pos=(-0.3, 0.0, 0),
                      children=[box("Tray", (0, 0.01, 0), (0.36, 0.02, 0.34), M("Drawer")),
                                box("Handle", (-0.22, 0.04, 0), (0.08, 0.08, 0.34), M("Drawer"))] +
                      [compartment(i, n, v, c) for i, (n, v, c) in enumerate(drawer_parts)]),
                    box("Body", (0.02, 0.2, 0), (0.4, 0.24, 0.36), M("Register"), collider=True),
                    box("Display", (0.15, 0.42, 0), (0.04, 0.14, 0.26), M("Screen")),
                    N("SmallCoinSlots", children=[point("Small%02d" % (i + 1), (0.25 + 0.0 * i, 0.01, -0.3 + 0.08 * i))
                                                  for i in range(4)]),
                    N("BigCoinSlots", children=[point("Big%02d" % (i + 1), (0.32, 0.01, -0.3 + 0.1 * i))
                                                for i in range(4)]),
                    point("SlotOut", (-0.1, 0.3, 0))]),
        N("Screen", C("Canvas", renderMode="world"), C("RectTransform", sizeDelta=[400, 300]),
          pos=(-5.85, 1.35, 3.9), rot=(0, 90, 0), scale=0.0015,
          children=[U("Background", full(), C("Image", color="#102030")),
                    U("Receipt", rect((0, 0), (1, 0.7), size=(0, 0)),
                      children=[U("Content", full(), C("LayoutGroup", direction="vertical", spacing=[2, 2],
                                                      padding=[8, 8], stretchChildren=True))]),
                    register_total(),
                    label("Change", "$0.00", rect((0, 0.85), (1, 1), size=(0, 0)), size=34, color="#FFD400")]),
        N("Terminal", C("InputBank", terminalInput="@UI/Terminal/Input:InputField", payGlow="@World/Register/Terminal/Glow",
                        arrow="@World/Register/Terminal/Arrow"),
          pos=(-5.95, 0.9, 4.55),
          children=[box("Body", (0, 0.04, 0), (0.12, 0.08, 0.18), M("Terminal")),
                    box("Glow", (0, 0.085, 0), (0.1, 0.01, 0.16), M("Glow"), active=False),
                    shape("Arrow", "sphere", (0, 0.25, 0), (0.06, 0.1, 0.06), M("Arrow"), active=False)]),
        trigger("CashierZone", (-7.2, 1, 5), (1.6, 2, 4),
                C("CashierTrigger", playerRaycasting="@PlayerRig/Body/Camera:Raycasting", player="@PlayerRig",
                  CashierCamera="@World/Register/CashierView", Joystick="@UI/HUD/Pad/Stick",
                  Leave="@UI/HUD/Leave", LeavePoint="@World/Register/LeavePoint")),
        point("LeavePoint", LEAVE_POINT),
        N("CashierView", C("RotateMoveCamera", Camera="@World/Register/CashierView/LookPivot", minY=-45, maxY=45,
                           sensX=100, sensY=100),
          active=False, pos=(-6.8, 0.4, 5), rot=(0, 180, 0),
          children=[N("LookPivot", children=[N("RegisterCamera", C("Camera", fov=60, nearClip=0.02),
                                              pos=(0.598, 1.17, 0.084), rot=(15.533, -83.275, -0.28))])]),
        N("Queue", children=[point("Wait%02d" % (i + 1), p, None, C("Occupy")) for i, p in enumerate(QUEUE)]),
        point("UnpackZone", (-5.2, 0, 5))])

    storage = N("Storage", children=[
        N("DeliveryPoints", children=[point("Delivery%02d" % (i + 1), p) for i, p in enumerate(DELIVERY)]),
        N("CratePoints", children=[point("Crate%02d" % (i + 1), p) for i, p in enumerate(CRATE_POINTS)]),
        N("DropPoints", children=[point("Drop%02d" % (i + 1), (-6.6, 0, z)) for i, z in enumerate((10.2, 11.0, 11.8))]),
        N("TrashBin", C("BoxCollider", center=[0, 0.45, 0], size=[0.7, 0.9, 0.7]),
          C("NavObstacle", center=[0, 0.45, 0], size=[0.7, 0.9, 0.7]), pos=(-6.8, 0, 13.3),
          children=[box("Model", (0, 0.44, 0), (0.7, 0.88, 0.7), M("TrashBin")),
                    box("Lid01", (-0.175, 0.9, 0), (0.35, 0.04, 0.7), M("TrashLid"),
                        C("Animator", states=[{"name": "CloseLid01", "length": 0.3},
                                              {"name": "OpenLid", "length": 0.3}])),
                    box("Lid02", (0.175, 0.9, 0), (0.35, 0.04, 0.7), M("TrashLid"),
                        C("Animator", states=[{"name": "CloseLid02", "length": 0.3},
                                              {"name": "OpenLid02", "length": 0.3}])),
                    trigger("Inner", (0, 0.75, 0), (0.6, 0.3, 0.6), C("BoxDestroyer")),
                    trigger("Outer", (0, 1, 0), (2.2, 2, 2.2),
                            C("TrashEnter", lid01="@World/Storage/TrashBin/Lid01:Animator",
                              lid02="@World/Storage/TrashBin/Lid02:Animator"))])])

    back = N("Back", children=[
        point("DumpsterPoint", (-12.0, 0, 12)),
        point("DumpsterWait01", (-11.5, 0, 10.6)), point("DumpsterWait02", (-11.5, 0, 13.4)),
        box("Dumpster", (-13.4, 0.65, 12), (1.2, 1.3, 2.0), M("Dumpster"), collider=True, obstacle=True)])

    computer = N("Office", children=[
        box("Desk", (-9.45, 0.375, 7.6), (0.8, 0.75, 1.3), M("DeskWood"), collider=True, obstacle=True),
        N("Computer", C("BoxCollider", center=[0, 0.22, 0], size=[0.25, 0.45, 0.6]),
          C("InteractObject", Computer=True, targetTurnOn="@UI/Computer"),
          layer=INTERACT, pos=(-9.5, 0.75, 7.6),
          children=[box("Monitor", (0, 0.25, 0), (0.05, 0.38, 0.6), M("Computer")),
                    box("Display", (0.03, 0.26, 0), (0.01, 0.32, 0.54), M("ComputerScreen")),
                    box("Stand", (0, 0.03, 0), (0.2, 0.06, 0.25), M("Computer"))])])

    music = N("Music", C("AudioSource", clip="asset:clip/music_loop", loop=True, playOnAwake=True, volume=0.4))

    return N("World", children=[store, outside, customers, register, storage, back, computer, music])


def player():
    hands_anim = lambda: C("Animator", states=[{"name": "Idle", "length": 1, "loop": True},
                                               {"name": "Walk", "length": 1, "loop": True}], layers=[1, 0],
                           floats=["Speed"])
    return N("PlayerRig", pos=(1.5, 0, 8), rot=(0, -90, 0), children=[
        N("Body",
          C("CharacterController", height=1.8, radius=0.3, center=[0, 0.9, 0]),
          C("Vosk_PlayerControllerDemo", f_WalkSpeed=2.5, f_RunSpeed=5.0, f_JumpSpeed=4.5, f_Gravity=15,
            s_StandKey="Stand", s_CrouchKey="Crouch", s_ProneKey="Prone", f_CrouchHeight=1.1,
            f_CrouchSpeedMultiplier=0.5, f_CrawlHeight=0.6, f_CrawlSpeedMultiplier=0.25, f_HeightChangeSpeed=5,
            handAnimator="@PlayerRig/Body/Camera/Hands:Animator"),
          C("AnimateMovement", lerpSpeed=4),
          # Camera height per stance (eye 0.15 below the capsule's top), head bob and landing shake.
          C("CameraEffectsKit", standHeight=1.65, crouchHeight=0.95, crawlHeight=0.45,
            cameraHolder="@PlayerRig/Body/Camera"),
          tag="Player",
          children=[N("Camera", C("Camera", fov=60, nearClip=0.05, farClip=200),
                      C("Vosk_CameraController", b_RotatesPlayer=True, t_Player="@PlayerRig/Body",
                        v2_Sensitivity=[2, 2], v2_Smooth=[0.04, 0.04], f_MinY=-80, f_MaxY=80),
                      C("Raycasting", cameraRaycast="@PlayerRig/Body/Camera"),
                      tag="MainCamera", pos=(0, 1.65, 0),
                      children=[N("BoxSnap", pos=(0, -0.32, 0.2), scale=1 / 65.234),
                                N("Hands", hands_anim()),
                                N("BoxHands", hands_anim()),
                                N("Eraser",
                                  C("Animator", states=[{"name": "Idle", "length": 1, "loop": True},
                                                        {"name": "EraserUse", "length": 0.5,
                                                         "events": [{"time": 0.15, "method": "ShootParticle"}]}]),
                                  C("EraserAction"),
                                  active=False, pos=(0.25, -0.3, 0.5),
                                  children=[N("Burst", C("Particles", duration=0.6, playOnAwake=False,
                                                         color="#FF8080", size=0.05, count=20)),
                                            shape("Model", "box", (0, 0, 0), (0.06, 0.06, 0.18), M("SignClosed"))])])])])


def systems():
    return N("Systems",
             C("ShopVariable",
               LookWaypoints="@World/Customers/LookPoints/*",
               LeaveWaypoints=["@World/Customers/Exit/ExitPoint"],
               CheckoutSlots="@World/Register/CounterSlots/*",
               EndCheckoutSlots=["@World/Register/Scanner/ScanEnd"],
               stockerWaypoints="@World/Storage/DropPoints/*",
               dumpsterWaitWaypoints="@World/Back/DumpsterWait*",
               WaitCheckOut="@World/Register/Queue/*",
               UnpackZone="@World/Register/UnpackZone",
               ShopUIContent="@World/Register/Screen/Receipt/Content",
               ShopUIContentPrefab="template:ui/ReceiptRow",
               shopCamera="@World/Register/CashierView/LookPivot/RegisterCamera",
               shopMouse="@World/Register/CashierView:RotateMoveCamera",
               arrowHelper="@World/Register/Terminal/Arrow",
               cashierQueue="@Systems:CashierQueue",
               shopItemGiver="@Systems:ShopItemGiver"),
             C("GlobalVariables",
               ghostBox="template:preview/BoxGhost", dustFX="template:fx/DustSmall", dustFXBig="template:fx/DustBig",
               itemData="template:data/Catalogue", saveData="@Systems:SaveGameData",
               HUD="@UI/HUD",
               pickUp="@UI/HUD/Context/PickUp", pickupButton="@UI/HUD/Context/PickUp:Button",
               drop="@UI/HUD/Context/Drop", dropButton="@UI/HUD/Context/Drop:Button",
               dataObject="@UI/HUD/Context/BoxInfo",
               Move="@UI/HUD/Context/Move", MoveButton="@UI/HUD/Context/Move:Button",
               Unpack="@UI/HUD/Context/Unpack", UnpackButton="@UI/HUD/Context/Unpack:Button",
               ChangePrice="@UI/HUD/Context/Price", ChangePriceButton="@UI/HUD/Context/Price:Button",
               EraseShelf="@UI/HUD/Context/EraseAll", eraseShelfButton="@UI/HUD/Context/EraseAll/EraseBar:Button",
               eraseAllShelfButton="@UI/HUD/Context/EraseAll:Button",
               Interact="@UI/HUD/Context/Use", InteractButton="@UI/HUD/Context/Use:Button",
               OnscreenPad="@UI/HUD/Pad", nextDay="@UI/DayEnd",
               DestroyB="@UI/HUD/Context/Remove", DestroyButton="@UI/HUD/Context/Remove:Button",
               FillButton="@UI/HUD/Context/Fill/Button:Button", Fill="@UI/HUD/Context/Fill",
               PlaceItemButton="@UI/HUD/BuildHUD/Place/Button:Button",
               EraserButton="@UI/HUD/Tools/Eraser:Button",
               balanceText="@UI/HUD/TopBar/Balance:Text",
               notificationHandler="@UI/Toasts:NotificationHandler",
               ghostPlace="@UI/HUD/BuildHUD/Place", ghostHUD="@UI/HUD/BuildHUD", uiBlocker="@UI/Blocker",
               ComputerUI="@UI/Computer",
               boxSnap="@PlayerRig/Body/Camera/BoxSnap", VoskPivot="@PlayerRig/Body",
               WindowLook="@World/Customers/WindowLook", dumpsterWaypoint="@World/Back/DumpsterPoint",
               revertPoint="@World/Store/RevertPoint",
               BoxHandAnimator="@PlayerRig/Body/Camera/BoxHands:Animator",
               playerCharacterController="@PlayerRig/Body:CharacterController",
               sfxHandler="@Systems/Audio:SFXHandler",
               cameraController="@PlayerRig/Body/Camera:Vosk_CameraController",
               playerController="@PlayerRig/Body:Vosk_PlayerControllerDemo",
               spawnBox="@Systems:SpawnBox", inventoryHandler="@Systems:InventoryHandler",
               cashRegisterHandler="@World/Register/CashRegister:CashRegisterHandler",
               BasketScollContent="@UI/Computer/Basket/Scroll/Content",
               totalBalance="@UI/Computer/Basket:UpdateTotalBalance",
               basketButton="@UI/Computer/BasketToggle:Animator",
               basketCountText="@UI/Computer/BasketToggle/Count:Text",
               TerminalUI="@UI/Terminal", priceChangeUI="@UI/PricePanel"),
             C("SaveGameData",
               removeWall="@World/Store/Walls/ExpansionWall1", removeWallLV2="@World/Store/Walls/ExpansionWall2",
               giveName="@UI/NamePanel", InteractiveBox="template:box/StockBox",
               BigBox=["template:crate/Shelf-Single", "template:crate/Fridge", "template:crate/Freezer",
                       "template:crate/SideCashier", "template:crate/VendingMachine04", "template:crate/Restocker"],
               PrefabObjects=["template:fixture/Shelf - Single", "template:fixture/Shelving - Prefab",
                              "template:fixture/Fridge", "template:fixture/Freezer", "template:fixture/SideCashier",
                              "template:fixture/VendingMachine04", "template:fixture/Restocker"],
               slots="@World/Storage/DeliveryPoints/*", bigBoxSlots="@World/Storage/CratePoints/*",
               ShopName="@World/Store/Facade/ShopNameLabel/Name:Text", ShopMaterial="asset:material/ShopPaint"),
             C("SpawnBox", slots="@World/Storage/DeliveryPoints/*", bigBoxSlots="@World/Storage/CratePoints/*",
               InteractiveBox="template:box/StockBox"),
             C("InventoryHandler", inventoryClasses=[
                 {"InventoryName": "Eraser", "ItemAnimator": "@PlayerRig/Body/Camera/Eraser:Animator",
                  "ActionClip": "EraserUse", "InventoryItem": "@PlayerRig/Body/Camera/Eraser"}]),
             C("CashierQueue"), C("ShopItemGiver"), C("DailyStats"),
             C("GridOnGround", groundRenderer="@World/Store/GridFloor:MeshRenderer", gridSize=0.5),
             C("NPC_Spawner", NPC=["template:customer/A", "template:customer/B", "template:customer/C"],
               Spawns=["@World/Customers/Spawn0", "@World/Customers/Spawn1"]),
             children=[N("Audio", C("AudioSource"),
                         C("SFXHandler", clips=["asset:clip/" + s for s in SFX])),
                       N("Ads", C("AdsHandler"), C("AdsRewardHandler", rewardObject="@UI/AdsPanel/Watch"))])


# Interface --------------------------------------------------------------------------------------------

def ctx(name, caption, color="#2D6CDF", children=()):
    return button(name, caption, rect(size=(240, 64)), color=color, active=False, children=children)


def hud():
    top = U("TopBar", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 90)), C("Image", color="#0E1420C0"),
            children=[label("Balance", "0.00$", rect((0, 0.5), pivot=(0, 0.5), pos=(30, 0), size=(320, 64)), size=44,
                            color="#14EE00", align="left"),
                      label("Level", "商店等级 1", rect((0, 0.5), pivot=(0, 0.5), pos=(370, 0), size=(250, 64)), size=30,
                            align="left"),
                      U("XPBar", rect((0, 0.5), pivot=(0, 0.5), pos=(640, 0), size=(320, 26)),
                        C("Image", color="#303848"),
                        C("Animator", states=[{"name": "Idle", "length": 1, "loop": True},
                                              {"name": "FillWooble", "length": 0.5}]),
                        children=[U("Fill", full(), C("Image", color="#F1C40F", fillMethod="horizontal", fillAmount=0),
                                    C("XPFill", levelText="@UI/HUD/TopBar/Level:Text", levelWin="@UI/LevelUp"))]),
                      U("Clock", rect(size=(180, 64)), C("Text", text="08:00", fontSize=40, color="#FFFFFF",
                                                          alignment="center"),
                        C("GameClock", clockText="@UI/HUD/TopBar/Clock:Text")),
                      button("Settings", "SETTINGS", rect((1, 0.5), pivot=(1, 0.5), pos=(-30, 0), size=(170, 60)),
                             on_click=[set_active("@UI/Settings", True)], color="#4A5568"),
                      button("Ads", "ADS", rect((1, 0.5), pivot=(1, 0.5), pos=(-215, 0), size=(120, 60)),
                             on_click=[set_active("@UI/AdsPanel", True)], color="#4A5568")])
    context = U("Context", rect((1, 0.5), pivot=(1, 0.5), pos=(-40, 60), size=(260, 760)),
                C("LayoutGroup", direction="vertical", spacing=[10, 10]),
                children=[ctx("Use", "USE"), ctx("PickUp", "PICK UP"), ctx("Drop", "DROP"),
                          U("BoxInfo", rect(size=(240, 80)), C("Image", color="#0E1420C0"),
                            C("SetTextData", ItemName="@UI/HUD/Context/BoxInfo/Name:Text",
                              icoSprite="@UI/HUD/Context/BoxInfo/Icon:Image", Trash="sprites/ui/empty_box.png"),
                            active=False,
                            children=[U("Icon", rect((0, 0.5), pivot=(0, 0.5), pos=(8, 0), size=(64, 64)),
                                        C("Image", sprite="sprites/ui/empty_box.png")),
                                      label("Name", "EMPTY", rect((0, 0.5), pivot=(0, 0.5), pos=(80, 0), size=(155, 64)),
                                            size=22, align="left")]),
                          U("Fill", rect(size=(240, 64)), active=False,
                            children=[button("Button", "FILL", full(), color="#1F9D55")]),
                          button("EraseAll", "REMOVE UNIT", rect(size=(240, 64)), color="#C0392B", active=False,
                                 children=[button("EraseBar", "EMPTY BAR",
                                                  rect((0, 0.5), pivot=(1, 0.5), pos=(-10, 0), size=(200, 64)),
                                                  color="#E67E22")]),
                          ctx("Remove", "REMOVE", "#C0392B"), ctx("Move", "MOVE"), ctx("Unpack", "UNPACK", "#1F9D55"),
                          ctx("Price", "PRICE", "#8E44AD")])
    tools = U("Tools", rect((1, 1), pivot=(1, 1), pos=(-40, -40), size=(300, 90)),
              C("LayoutGroup", direction="horizontal", spacing=[12, 12]),
              children=[button("Eraser", "ERASER", rect(size=(140, 80)),
                               on_click=[call("@Systems:InventoryHandler", "FetchInventoryItem", "Eraser")],
                               color="#E67E22"),
                        button("Hand", "HAND", rect(size=(140, 80)),
                               on_click=[call("@Systems:InventoryHandler", "EmptyHand")], color="#4A5568")])
    build = U("BuildHUD", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -40), size=(700, 100)),
              C("RotateGhost", rotateDuration=0.5), active=False,
              children=[button("TurnLeft", "TURN LEFT", rect((0, 0.5), pivot=(0, 0.5), size=(200, 90)),
                               on_click=[call("@UI/HUD/BuildHUD:RotateGhost", "RotateMinus90")], color="#4A5568"),
                        U("Place", rect(size=(240, 90)), active=False,
                          children=[button("Button", "PLACE", full(), color="#1F9D55")]),
                        button("TurnRight", "TURN RIGHT", rect((1, 0.5), pivot=(1, 0.5), size=(200, 90)),
                               on_click=[call("@UI/HUD/BuildHUD:RotateGhost", "Rotate90")], color="#4A5568")])
    pad = U("Pad", full(), children=[
        U("LookArea", rect((0.45, 0), (1, 1), size=(0, 0)), C("Image", color="#00000000"),
          C("LookPad", horizontalAxis="Mouse X", verticalAxis="Mouse Y", sensitivity=0.1)),
        U("Stick", rect((0, 1), pivot=(0.5, 0.5), pos=(230, -230), size=(300, 300)),
          C("Image", sprite="sprites/ui/stick_ring.png", color="#FFFFFF60"),
          C("OnScreenStick", horizontalAxis="Horizontal", verticalAxis="Vertical", radius=150, deadZone=0.1,
            knob="@UI/HUD/Pad/Stick/Knob"),
          children=[U("Knob", rect(size=(120, 120)), C("Image", sprite="sprites/ui/stick_knob.png",
                                                       color="#FFFFFFA0", raycastTarget=False))]),
        U("Run", rect((1, 1), pivot=(1, 1), pos=(-360, -150), size=(130, 90)), C("Image", color="#4A556880"),
          C("KeyButton", key="Left Shift"), children=[label("Caption", "RUN", full(), size=24)]),
        U("Jump", rect((1, 1), pivot=(1, 1), pos=(-360, -40), size=(130, 90)), C("Image", color="#4A556880"),
          C("KeyButton", key="Space"), children=[label("Caption", "JUMP", full(), size=24)]),
        U("Crouch", rect((1, 1), pivot=(1, 1), pos=(-500, -40), size=(130, 90)), C("Image", color="#4A556880"),
          C("KeyButton", key="Crouch"), children=[label("Caption", "CROUCH", full(), size=22)]),
        U("Stand", rect((1, 1), pivot=(1, 1), pos=(-500, -150), size=(130, 90)), C("Image", color="#4A556880"),
          C("KeyButton", key="Stand"), children=[label("Caption", "STAND", full(), size=22)]),
        U("Prone", rect((1, 1), pivot=(1, 1), pos=(-640, -40), size=(130, 90)), C("Image", color="#4A556880"),
          C("KeyButton", key="Prone"), children=[label("Caption", "CRAWL", full(), size=22)])])
    leave = button("Leave", "LEAVE", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -160), size=(260, 80)),
                   on_click=[call("@World/Register/CashierZone:CashierTrigger", "LeaveCash")], color="#C0392B",
                   active=False)
    crosshair = U("Crosshair", rect(size=(10, 10)), C("Image", color="#FFFFFFC0", raycastTarget=False))
    return U("HUD", full(), children=[pad, crosshair, top, context, tools, build, leave])


def panel(name, size, children, active=False, color="#1B2330F2", comps=()):
    return U(name, full(), C("Image", color="#00000080"), *comps, active=active,
             children=[U("Frame", rect(size=size), C("Image", color=color), children=children)])


def close_button(target, pos=(-12, 12)):
    return button("Close", "X", rect((1, 0), pivot=(1, 0), pos=pos, size=(64, 64)),
                  on_click=[set_active(target, False)], color="#C0392B")


def input_field(name, rt, path, content="standard", limit=0, placeholder=""):
    f = C("InputField", contentType=content, textComponent=path + "/Text:Text", placeholder=path + "/Placeholder:Text")
    if limit:
        f["characterLimit"] = limit
    return U(name, rt, C("Image", color="#FFFFFF"), f,
             children=[label("Text", "", full(), size=32, color="#202020"),
                       label("Placeholder", placeholder, full(), size=32, color="#9AA0A6")])


TABS = [("Snacks", "SNACKS"), ("Pantry", "PANTRY"), ("Beverages", "BEVERAGES"), ("Fridge", "CHILLED"),
        ("Frozen", "FROZEN"), ("Household", "HOUSEHOLD"), ("Furnitures", "FURNITURE"), ("Upgrades", "UPGRADES")]


def computer():
    tabs = []
    pages = []
    for i, (cat, caption) in enumerate(TABS):
        page_path = "@UI/Computer/Pages/" + cat
        tabs.append(button(cat, caption, rect(size=(240, 70)), color="#2D3748",
                           extra=[C("ShopID", SideBar="@UI/Computer/Tabs/%s:Image" % cat, ScrollView=page_path,
                                    sideBarSprite=["sprites/ui/tab_off.png", "sprites/ui/tab_on.png"],
                                    scrollData="@UI/Computer/Tabs:ShopScrollData")],
                           on_click=[call("@UI/Computer/Tabs/%s:ShopID" % cat, "ActiveShop")]))
        # The first tab's page shows at start, so the first tab starts with the active look.
        for comp in tabs[-1]["components"]:
            if comp["type"] == "Image":
                comp["sprite"] = "sprites/ui/tab_on.png" if i == 0 else "sprites/ui/tab_off.png"
        if cat == "Upgrades":
            def card(n, title, caption, price, lv2=False):
                own = U("Owned", rect((1, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(220, 70)), C("Image", color="#1F9D55"),
                        active=False, children=[label("Caption", "OWNED", full(), size=26)])
                if n == "CanColor":
                    own["children"].append(button("Paint", "PAINT SHOP", rect((0, 0.5), pivot=(1, 0.5), pos=(-10, 0),
                                                                               size=(200, 70)),
                                                   on_click=[set_active("@UI/ColorPicker", True)], color="#8E44AD"))
                buy = button("BuyButton", "BUY $%d" % price, rect((1, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(220, 70)),
                             on_click=[call("@UI/Computer/Pages/Upgrades/Viewport/Content/%s:CheckMyStatus" % n, "TryBuy")],
                             color="#2D6CDF", active=False if lv2 else None)
                st = C("CheckMyStatus", checkWhat=n, myPrice=price,
                       Unlocked="@UI/Computer/Pages/Upgrades/Viewport/Content/%s/Owned" % n,
                       Buy="@UI/Computer/Pages/Upgrades/Viewport/Content/%s/BuyButton" % n)
                if n == "Expand":
                    st["lv2Buy"] = "@UI/Computer/Pages/Upgrades/Viewport/Content/ExpandLV2/BuyButton"
                kids = [label("Title", title, rect((0, 0.5), pivot=(0, 0.5), pos=(20, -18), size=(600, 44)), size=32,
                              align="left"),
                        label("Info", caption, rect((0, 0.5), pivot=(0, 0.5), pos=(20, 22), size=(600, 34)), size=22,
                              color="#C8D0DC", align="left"), buy, own]
                return U(n, rect(size=(1100, 130)), C("Image", color="#2A3444"), st, children=kids)
            content = [card("Expand", "EXPAND THE STORE", "Opens the floor behind the east wall.", 1500),
                       card("ExpandLV2", "EXPAND AGAIN", "Needs expansion 1. Opens the floor behind the north wall.",
                            3000, lv2=True),
                       card("CanColor", "SHOP COLOUR", "Paint the walls in a colour of your choice.", 300)]
            layout = C("LayoutGroup", direction="vertical", spacing=[16, 16], padding=[16, 16], fitContent=True)
        else:
            content = []
            layout = C("LayoutGroup", direction="grid", cellSize=[440, 220], columns=2, spacing=[16, 16],
                       padding=[16, 16], fitContent=True)
        comps = [layout]
        if cat != "Upgrades":
            comps.append(C("OrderItemSpawner", WhatToSpawn=cat, ItemPrefab="template:ui/CatalogueCard"))
        pages.append(U(cat, full(), C("ScrollRect", content=page_path + "/Viewport/Content:RectTransform",
                                      viewport=page_path + "/Viewport:RectTransform", vertical=True, horizontal=False),
                       active=(i == 0),
                       children=[U("Viewport", full(), C("Image", color="#00000001"), C("RectMask"),
                                   children=[U("Content", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 0)), *comps,
                                               children=content)])]))
    header = U("Header", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 100)), C("Image", color="#0E1420"),
               children=[U("Balance", rect((0, 0.5), pivot=(0, 0.5), pos=(30, 0), size=(700, 80)),
                           C("Text", text="", fontSize=36, color="#FFFFFF", alignment="left", richText=True),
                           C("UpdateMainBalance")),
                         label("Title", "STORE COMPUTER", rect(size=(500, 80)), size=34),
                         button("Close", "CLOSE", rect((1, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(160, 70)),
                                on_click=[set_active("@UI/Computer", False)], color="#C0392B")])
    basket = U("Basket", rect((1, 0), (1, 1), pivot=(1, 0), pos=(0, 100), size=(560, -100)), C("Image", color="#101826F5"),
               C("UpdateTotalBalance", TotalText="@UI/Computer/Basket/Total:Text"), active=False,
               children=[label("Title", "BASKET", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 10), size=(400, 60)), size=32),
                         U("Scroll", rect((0, 0), (1, 1), pivot=(0.5, 0), pos=(0, 80), size=(-20, -400)), C("RectMask"),
                           children=[U("Content", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 0)),
                                       C("LayoutGroup", direction="vertical", spacing=[6, 6], fitContent=True))]),
                         label("Total", "<color=#14EE00>$</color>0.00", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -240),
                                                                             size=(500, 60)), size=36),
                         button("Empty", "EMPTY BASKET", rect((0, 1), pivot=(0, 1), pos=(20, -140), size=(240, 80)),
                                on_click=[call("@UI/Computer/Basket:UpdateTotalBalance", "RemoveTotal")],
                                color="#C0392B", active=False),
                         button("Order", "ORDER", rect((1, 1), pivot=(1, 1), pos=(-20, -140), size=(240, 80)),
                                on_click=[call("@UI/Computer/Basket:UpdateTotalBalance", "StartOrder")],
                                color="#1F9D55", active=False)])
    toggle = button("BasketToggle", "BASKET", rect((1, 1), pivot=(1, 1), pos=(-30, -30), size=(220, 90)),
                    color="#E67E22",
                    extra=[C("ButtonDisabler", basketScrollView="@UI/Computer/Basket",
                             emptyBasket="@UI/Computer/Basket/Empty", orderItem="@UI/Computer/Basket/Order"),
                           C("Animator", states=[{"name": "Idle", "length": 1, "loop": True},
                                                 {"name": "ScaleGlow", "length": 0.5}])],
                    on_click=[call("@UI/Computer/BasketToggle:ButtonDisabler", "Enabler")],
                    children=[label("Count", "0", rect((1, 0), pivot=(0.5, 0.5), size=(50, 50)), size=26,
                                    color="#FFFFFF")])
    return U("Computer", full(), C("Image", color="#1B2330"), active=False, children=[
        header,
        U("Tabs", rect((0, 0), (0, 1), pivot=(0, 0), pos=(0, 100), size=(260, -100)), C("Image", color="#141B26"),
          C("LayoutGroup", direction="vertical", spacing=[8, 8], padding=[10, 10]),
          C("ShopScrollData", ShopID=["@UI/Computer/Tabs/%s:ShopID" % c for c, _ in TABS]), children=tabs),
        U("Pages", rect((0, 0), (1, 1), pivot=(0, 0), pos=(260, 100), size=(-260, -100)), children=pages),
        basket, toggle])


def interface():
    dayend_lines = ["CustomerServed", "Profit", "SatisfiedCustomer", "UnsatisfiedCustomer", "Rent", "Utillity"]
    p = "@UI/DayEnd/Frame/"
    dayend = panel("DayEnd", (760, 640), [
        label("Title", "DAY OVER", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20), size=(600, 70)), size=44),
        *[label(n, "", rect((0, 0), pivot=(0, 0), pos=(60, 110 + 60 * i), size=(640, 54)), size=30, align="left")
          for i, n in enumerate(dayend_lines)],
        button("NextDay", "NEXT DAY", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -24), size=(320, 90)),
               on_click=[call("@UI/DayEnd:DayFinalizerData", "Restart")], color="#1F9D55")],
        comps=[C("DayFinalizerData", **{n: p + n + ":Text" for n in dayend_lines})])
    name = panel("NamePanel", (760, 460), [
        label("Title", "NAME YOUR SHOP", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(640, 70)), size=44),
        input_field("Input", rect(pos=(0, -20), size=(600, 80)), "@UI/NamePanel/Frame/Input", limit=24,
                    placeholder="My Shop"),
        button("TutorialButton", "TUTORIAL", rect((0, 1), pivot=(0, 1), pos=(60, -30), size=(260, 90)), color="#4A5568"),
        button("Confirm", "OK", rect((1, 1), pivot=(1, 1), pos=(-60, -30), size=(260, 90)),
               on_click=[call("@UI/NamePanel:ShopName", "SetShopName"), set_active("@UI/NamePanel", False)],
               color="#1F9D55")],
        comps=[C("ShopName", ShopNameField="@UI/NamePanel/Frame/Input:InputField",
                 ReTutorial="@UI/NamePanel/Frame/TutorialButton:Button", tutorial=False)])
    price = panel("PricePanel", (760, 560), [
        U("Picture", rect((0, 0), pivot=(0, 0), pos=(40, 40), size=(160, 160)), C("Image")),
        label("MarketPrice", "", rect((0, 0), pivot=(0, 0), pos=(230, 50), size=(500, 56)), size=30, align="left"),
        label("CurrentPrice", "", rect((0, 0), pivot=(0, 0), pos=(230, 120), size=(500, 56)), size=30, align="left"),
        input_field("Input", rect(pos=(0, 40), size=(500, 80)), "@UI/PricePanel/Frame/Input", content="decimal",
                    limit=8, placeholder="0.00"),
        button("Accept", "SET PRICE", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -30), size=(300, 90)), color="#1F9D55",
               extra=[C("AcceptPrice", m_InputField="@UI/PricePanel/Frame/Input:InputField", priceMain="@UI/PricePanel")]),
        close_button("@UI/PricePanel")],
        comps=[C("PriceChangeLayout", MarketPrice="@UI/PricePanel/Frame/MarketPrice:Text",
                 CurrentPrice="@UI/PricePanel/Frame/CurrentPrice:Text", ItemImage="@UI/PricePanel/Frame/Picture:Image")])
    terminal = U("Terminal", rect((1, 0.5), pivot=(1, 0.5), pos=(-60, 0), size=(520, 360)), C("Image", color="#1B2330F2"),
                 active=False, children=[
                     label("Title", "CARD PAYMENT: TYPE THE TOTAL", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20),
                                                                       size=(480, 50)), size=26),
                     terminal_input(),
                     button("Confirm", "CONFIRM", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -24), size=(280, 80)),
                            on_click=[call("@World/Register/Terminal:InputBank", "FinishSet")], color="#1F9D55")])
    cashier = U("Cashier", full(), children=[
        U("MoneyOverlay", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 110), size=(900, 70)), C("Image", color="#0E1420C0"),
          active=False, children=[label("Caption", "TAP COINS AND BILLS TO GIVE CHANGE, THEN TAP THE CASH", full(),
                                        size=26)]),
        U("BillOverlay", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 190), size=(700, 110)), C("Image", color="#0E1420C0"),
          active=False, children=[U("Label", full(), C("Text", text="", fontSize=30, alignment="center"),
                                    C("SetBillText", myText="@UI/Cashier/BillOverlay/Label:Text"))])])
    levelup = U("LevelUp", full(), active=False, children=[
        U("Frame", full(), children=[
            U("Dim", full(), C("Image", color="#00000060", raycastTarget=False)),
            U("Pop", rect(size=(600, 260)), C("Image", color="#F1C40F"),
              C("ScaleUp", targetScale=[1, 1], duration=0.4, ScaleBack=False, durationDown=0.6, destroy=False,
                ActivateSomething=False),
              active=False, scale=(0, 0, 1), children=[label("Caption", "LEVEL UP!", full(), size=64, color="#202020")])])])
    slider = lambda n, y, lo, hi, val, target=None, method=None: U(
        n, rect(pos=(60, y), size=(500, 40)), C("Image", color="#303848"),
        C("Slider", minValue=lo, maxValue=hi, value=val, fillRect="@" + target_path(n, "Fill"),
          handleRect="@" + target_path(n, "Handle"),
          **({"onValueChanged": [call(target, method)]} if target else {})),
        children=[U("Fill", rect((0, 0), (1, 1), size=(0, 0)), C("Image", color="#2D6CDF", raycastTarget=False)),
                  U("Handle", rect(size=(40, 50)), C("Image", color="#FFFFFF"))])
    slider_at = {}

    def target_path(n, part):
        return slider_at[n] + "/" + part
    for n in ("Red", "Green", "Blue"):
        slider_at[n] = "UI/ColorPicker/Frame/" + n
    for n in ("LookX", "LookY", "RegisterLook", "RenderScale"):
        slider_at[n] = "UI/Settings/Frame/" + n
    colour = panel("ColorPicker", (700, 460), [
        label("Title", "SHOP COLOUR", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20), size=(600, 60)), size=40),
        slider("Red", -80, 0, 1, 1, "@UI/ColorPicker:ColorPicker", "UpdateColor"),
        slider("Green", 0, 0, 1, 1, "@UI/ColorPicker:ColorPicker", "UpdateColor"),
        slider("Blue", 80, 0, 1, 1, "@UI/ColorPicker:ColorPicker", "UpdateColor"),
        close_button("@UI/ColorPicker")],
        comps=[C("ColorPicker", redSlider="@UI/ColorPicker/Frame/Red:Slider",
                 greenSlider="@UI/ColorPicker/Frame/Green:Slider", blueSlider="@UI/ColorPicker/Frame/Blue:Slider",
                 playerMaterial="asset:material/ShopPaint")])
    settings = panel("Settings", (900, 760), [
        label("Title", "SETTINGS", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20), size=(600, 60)), size=40),
        label("LookXLabel", "LOOK X", rect(pos=(-330, -240), size=(200, 40)), size=24, align="left"),
        slider("LookX", -240, 0.2, 6, 2),
        label("LookYLabel", "LOOK Y", rect(pos=(-330, -170), size=(200, 40)), size=24, align="left"),
        slider("LookY", -170, 0.2, 6, 2),
        label("RegisterLookLabel", "REGISTER", rect(pos=(-330, -100), size=(200, 40)), size=24, align="left"),
        slider("RegisterLook", -100, 0.1, 10, 0.3),
        label("RenderScaleLabel", "RESOLUTION", rect(pos=(-330, -30), size=(200, 40)), size=24, align="left"),
        slider("RenderScale", -30, 0.5, 1.0, 1.0),
        button("TexHigh", "HIGH", rect(pos=(-220, 60), size=(180, 70)), color="#4A5568",
               extra=[C("ChangeMipmapLimit", limit=0)], on_click=[call("@UI/Settings/Frame/TexHigh:ChangeMipmapLimit",
                                                                     "SetGlobalMipmapLimit", 0)]),
        button("TexMedium", "MEDIUM", rect(pos=(0, 60), size=(180, 70)), color="#4A5568",
               extra=[C("ChangeMipmapLimit", limit=1)], on_click=[call("@UI/Settings/Frame/TexMedium:ChangeMipmapLimit",
                                                                     "SetGlobalMipmapLimit", 1)]),
        button("TexLow", "LOW", rect(pos=(220, 60), size=(180, 70)), color="#4A5568",
               extra=[C("ChangeMipmapLimit", limit=2)], on_click=[call("@UI/Settings/Frame/TexLow:ChangeMipmapLimit",
                                                                     "SetGlobalMipmapLimit", 2)]),
        button("Music", "MUSIC", rect(pos=(-120, 160), size=(200, 70)), color="#4A5568",
               extra=[C("MusicSwitch", status=False, music="@World/Music")],
               on_click=[call("@UI/Settings/Frame/Music:MusicSwitch", "turn")]),
        button("Community", "COMMUNITY", rect(pos=(120, 160), size=(200, 70)), color="#4A5568",
               extra=[C("OpenInvite")], on_click=[call("@UI/Settings/Frame/Community:OpenInvite", "Disco")]),
        close_button("@UI/Settings")],
        comps=[C("SetMouseSens", slider01="@UI/Settings/Frame/LookX:Slider", slider02="@UI/Settings/Frame/LookY:Slider",
                 slider03="@UI/Settings/Frame/RegisterLook:Slider",
                 cameraController="@PlayerRig/Body/Camera:Vosk_CameraController",
                 mouseLook="@World/Register/CashierView:RotateMoveCamera"),
               C("RenderScaleAdjuster", slider="@UI/Settings/Frame/RenderScale:Slider")])
    ads = panel("AdsPanel", (700, 460), [
        label("Title", "WATCH AN AD FOR $250", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(600, 60)), size=36),
        button("GetReward", "LOAD AD", rect(pos=(-160, 0), size=(260, 80)), color="#2D6CDF",
               on_click=[call("@UI/AdsPanel:CallingAds", "LoadRewarded")]),
        button("Watch", "WATCH", rect(pos=(160, 0), size=(260, 80)), color="#1F9D55", active=False,
               on_click=[call("@Systems/Ads:AdsRewardHandler", "ShowRewardedAd")]),
        button("ShowAd", "SHOW AD", rect(pos=(0, 110), size=(260, 70)), color="#4A5568",
               on_click=[call("@UI/AdsPanel:CallingAds", "ShowInterstitial")]),
        close_button("@UI/AdsPanel")],
        comps=[C("CallingAds", adsHandler="@Systems/Ads:AdsHandler", adsRewardHandler="@Systems/Ads:AdsRewardHandler")])
    # The watch button sits under the panel's frame; AdsRewardHandler.rewardObject names it.
    toasts = U("Toasts", rect((0.5, 0), pivot=(0.5, 0), pos=(0, 110), size=(560, 420)),
               C("NotificationHandler", notifyContent="@UI/Toasts/Content", notifyPrefab="template:ui/Toast"),
               children=[U("Content", full(), C("LayoutGroup", direction="vertical", spacing=[8, 8]))])
    blocker = U("Blocker", full(), C("Image", color="#00000001"), active=False)
    # Shown at start and hidden by DisableLoad 5 s later; while nothing can hide it, it would cover the
    # whole interface for ever, so it starts hidden until that component exists.
    loading = U("LoadingOverlay", full(), C("Image", color="#101418"),
                C("DisableLoad", Load="@UI/LoadingOverlay"), active=None if HAS("DisableLoad") else False,
                children=[label("Caption", "LOADING...", rect(size=(600, 100)), size=56)])
    return N("UI", C("Canvas", renderMode="screen", sortOrder=0, referenceHeight=1080), full(),
             children=[hud(), computer(), price, terminal, dayend, name, colour, settings, ads, cashier, levelup,
                       toasts, blocker, loading])


def main_scene():
    return [systems(), world(), player(), interface()]


def loading_scene():
    return [N("Main Camera", C("Camera"), tag="MainCamera"),
            N("Systems", C("LoadScene", blank=False), C("ForceEnglish"), C("FPS"), C("AutoSetMipmapLimit"),
              C("OmbrilManager")),
            N("Splash", C("Canvas", renderMode="screen", referenceHeight=1080), full(), C("Image", color="#101418"),
              children=[label("Logo", "GROCER", rect(pos=(0, -80), size=(900, 160)), size=120, color="#F1C40F"),
                        label("Caption", "LOADING...", rect(pos=(0, 80), size=(600, 80)), size=48)])]


def blank_scene():
    return [N("Main Camera", C("Camera"), tag="MainCamera"),
            N("Systems", C("LoadScene", blank=True)),
            N("Caption", C("Canvas", renderMode="screen", referenceHeight=1080), full(), C("Image", color="#101418"),
              children=[label("Text", "NEXT DAY...", rect(size=(700, 100)), size=56)])]
