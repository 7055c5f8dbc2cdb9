#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Declares every save record (the fields are the file formats, in declared order) and holds the
// static game tables and the car stat ranges.
class SharedDatabaseProfiles_Master : public Component {
 public:
  struct PlayerData_Database {
    int Player_Golds = 0;
    int Player_Money = 0;
    int Player_XP_Points = 0;
    int CurrentPlayer_XP_Points = 0;
    int Player_Skills_Points = 0;
    int Player_Rank = 0;
    PlayerData_Database() = default;
    PlayerData_Database(int golds, int money, int xp, int currentXp, int skillsPoints, int rank)
        : Player_Golds(golds), Player_Money(money), Player_XP_Points(xp), CurrentPlayer_XP_Points(currentXp),
          Player_Skills_Points(skillsPoints), Player_Rank(rank) {}
    bool operator==(const PlayerData_Database&) const = default;
    VELMORA_FIELDS(PlayerData_Database, Player_Golds, Player_Money, Player_XP_Points, CurrentPlayer_XP_Points,
                   Player_Skills_Points, Player_Rank)
  };

  struct PlayerCarsID_Database {
    int Car_ID_Count = 0;
    bool operator==(const PlayerCarsID_Database&) const = default;
    VELMORA_FIELDS(PlayerCarsID_Database, Car_ID_Count)
  };

  struct PlayerActiveCar_Database {
    std::string ActiveCarBrand;
    std::string ActiveCarName;
    std::string ActiveCarClass;
    int ActiveCarIndx = 0;
    int ActiveCarID = 0;
    int ActiveCarGarageIndx = 0;
    bool operator==(const PlayerActiveCar_Database&) const = default;
    VELMORA_FIELDS(PlayerActiveCar_Database, ActiveCarBrand, ActiveCarName, ActiveCarClass, ActiveCarIndx, ActiveCarID,
                   ActiveCarGarageIndx)
  };

  struct PlayerCarProfile {
    std::string Player_CarBrand;
    std::string Player_CarName;
    std::string Player_CarClass;
    int Player_CarIndx = 0;
    int Player_CarID = 0;
    int Player_GarageIndx = 0;
    bool operator==(const PlayerCarProfile&) const = default;
    VELMORA_FIELDS(PlayerCarProfile, Player_CarBrand, Player_CarName, Player_CarClass, Player_CarIndx, Player_CarID,
                   Player_GarageIndx)
  };

  struct CarsProfiles_Database {
    PlayerCarsID_Database playerCarsID_Database;
    PlayerActiveCar_Database playerActiveCar_Database;
    std::vector<PlayerCarProfile> playerCars_Profiles;
    CarsProfiles_Database() = default;
    CarsProfiles_Database(PlayerCarsID_Database ids, PlayerActiveCar_Database activeCar,
                          std::vector<PlayerCarProfile> cars)
        : playerCarsID_Database(std::move(ids)), playerActiveCar_Database(std::move(activeCar)),
          playerCars_Profiles(std::move(cars)) {}
    bool operator==(const CarsProfiles_Database&) const = default;
    VELMORA_FIELDS(CarsProfiles_Database, playerCarsID_Database, playerActiveCar_Database, playerCars_Profiles)
  };

  struct Paints_Database {
    std::vector<std::string> PartTag;
    std::vector<std::string> EquipedPaintType;
    std::vector<int> EquipedPaintTypeIndx;
    std::vector<int> EquipedPaintIndx;
    Paints_Database() = default;
    Paints_Database(std::vector<std::string> partTag, std::vector<std::string> paintType,
                    std::vector<int> paintTypeIndx, std::vector<int> paintIndx)
        : PartTag(std::move(partTag)), EquipedPaintType(std::move(paintType)),
          EquipedPaintTypeIndx(std::move(paintTypeIndx)), EquipedPaintIndx(std::move(paintIndx)) {}
    bool operator==(const Paints_Database&) const = default;
    VELMORA_FIELDS(Paints_Database, PartTag, EquipedPaintType, EquipedPaintTypeIndx, EquipedPaintIndx)
  };

  struct Skins_Database {
    int EquipedSkin = 0;
    std::vector<int> PurchasedSkins;
    Skins_Database() = default;
    Skins_Database(int equipedSkin, std::vector<int> purchasedSkins)
        : EquipedSkin(equipedSkin), PurchasedSkins(std::move(purchasedSkins)) {}
    bool operator==(const Skins_Database&) const = default;
    VELMORA_FIELDS(Skins_Database, EquipedSkin, PurchasedSkins)
  };

  struct Plates_Database {
    int PlateSkinIndx = 0;
    std::vector<int> PlateCharactersIndxs;
    Plates_Database() = default;
    Plates_Database(int plateSkinIndx, std::vector<int> charactersIndxs)
        : PlateSkinIndx(plateSkinIndx), PlateCharactersIndxs(std::move(charactersIndxs)) {}
    bool operator==(const Plates_Database&) const = default;
    VELMORA_FIELDS(Plates_Database, PlateSkinIndx, PlateCharactersIndxs)
  };

  struct Rims_Database {
    std::string EquipedFrontRimsName;
    int EquipedFrontRimsIndx = 0;
    std::string EquipedRearRimsName;
    int EquipedRearRimsIndx = 0;
    std::vector<int> PurchasedRims;
    Rims_Database() = default;
    Rims_Database(std::string frontName, int frontIndx, std::string rearName, int rearIndx,
                  std::vector<int> purchasedRims)
        : EquipedFrontRimsName(std::move(frontName)), EquipedFrontRimsIndx(frontIndx),
          EquipedRearRimsName(std::move(rearName)), EquipedRearRimsIndx(rearIndx),
          PurchasedRims(std::move(purchasedRims)) {}
    bool operator==(const Rims_Database&) const = default;
    VELMORA_FIELDS(Rims_Database, EquipedFrontRimsName, EquipedFrontRimsIndx, EquipedRearRimsName,
                   EquipedRearRimsIndx, PurchasedRims)
  };

  struct Tires_Database {
    int EquipedFrontTyresSize = 0;
    int EquipedRearTyresSize = 0;
    int EquipedTyresType = 0;
    int EquipedTyresBrand = 0;
    Tires_Database() = default;
    Tires_Database(int frontSize, int rearSize, int type, int brand)
        : EquipedFrontTyresSize(frontSize), EquipedRearTyresSize(rearSize), EquipedTyresType(type),
          EquipedTyresBrand(brand) {}
    bool operator==(const Tires_Database&) const = default;
    VELMORA_FIELDS(Tires_Database, EquipedFrontTyresSize, EquipedRearTyresSize, EquipedTyresType,
                   EquipedTyresBrand)
  };

  struct TireTypeProfile {
    std::string TireType;
    float TireUsage = 0;
    float TireUsageWaitingTime = 0;
    int TirePrice = 0;
    TireTypeProfile() = default;
    TireTypeProfile(std::string tireType, float usage, float usageWaitingTime, int price)
        : TireType(std::move(tireType)), TireUsage(usage), TireUsageWaitingTime(usageWaitingTime),
          TirePrice(price) {}
    bool operator==(const TireTypeProfile&) const = default;
    VELMORA_FIELDS(TireTypeProfile, TireType, TireUsage, TireUsageWaitingTime, TirePrice)
  };

  struct TirePackProfile {
    std::string TireTypeName;
    std::vector<TireTypeProfile> TireProfile;
    TirePackProfile() = default;
    TirePackProfile(std::string tireTypeName, std::vector<TireTypeProfile> tireProfile)
        : TireTypeName(std::move(tireTypeName)), TireProfile(std::move(tireProfile)) {}
    bool operator==(const TirePackProfile&) const = default;
    VELMORA_FIELDS(TirePackProfile, TireTypeName, TireProfile)
  };

  struct Active_TireTypeProfileDatabase {
    int TireTypeIndx = 0;
    SharedDatabaseProfiles_Master::TireTypeProfile TireTypeProfile;
    Active_TireTypeProfileDatabase() = default;
    Active_TireTypeProfileDatabase(int tireTypeIndx, SharedDatabaseProfiles_Master::TireTypeProfile profile)
        : TireTypeIndx(tireTypeIndx), TireTypeProfile(std::move(profile)) {}
    bool operator==(const Active_TireTypeProfileDatabase&) const = default;
    VELMORA_FIELDS(Active_TireTypeProfileDatabase, TireTypeIndx, TireTypeProfile)
  };

  struct Active_TireTypeProfile_List_Database {
    std::vector<Active_TireTypeProfileDatabase> Active_TireTypeProfile_List;
    Active_TireTypeProfile_List_Database() = default;
    explicit Active_TireTypeProfile_List_Database(std::vector<Active_TireTypeProfileDatabase> list)
        : Active_TireTypeProfile_List(std::move(list)) {}
    bool operator==(const Active_TireTypeProfile_List_Database&) const = default;
    VELMORA_FIELDS(Active_TireTypeProfile_List_Database, Active_TireTypeProfile_List)
  };

  struct CarSkills_Database {
    std::vector<int> isSkillUnlocked;
    std::vector<int> isSkillPurchased;
    CarSkills_Database() = default;
    CarSkills_Database(std::vector<int> unlocked, std::vector<int> purchased)
        : isSkillUnlocked(std::move(unlocked)), isSkillPurchased(std::move(purchased)) {}
    bool operator==(const CarSkills_Database&) const = default;
    VELMORA_FIELDS(CarSkills_Database, isSkillUnlocked, isSkillPurchased)
  };

  struct CarBuilds_Database {
    std::vector<int> BuildsPurchased;
    int ActiveBuild = 0;
    CarBuilds_Database() = default;
    CarBuilds_Database(std::vector<int> buildsPurchased, int activeBuild)
        : BuildsPurchased(std::move(buildsPurchased)), ActiveBuild(activeBuild) {}
    bool operator==(const CarBuilds_Database&) const = default;
    VELMORA_FIELDS(CarBuilds_Database, BuildsPurchased, ActiveBuild)
  };

  struct Car_CustomizationsDatabaseMaster {
    std::string CarName;
    int CarID = 0;
    Paints_Database paints_Database;
    Skins_Database skins_Database;
    Plates_Database plates_Database;
    Rims_Database rims_Database;
    Active_TireTypeProfileDatabase active_TireTypeProfileDatabase;
    Active_TireTypeProfile_List_Database active_TireTypeProfile_List_Database;
    Tires_Database tires_Database;
    CarSkills_Database carSkills_Database;
    CarBuilds_Database carBuilds_Database;
    Car_CustomizationsDatabaseMaster() = default;
    Car_CustomizationsDatabaseMaster(std::string carName, int carID, Paints_Database paints, Skins_Database skins,
                                     Plates_Database plates, Rims_Database rims,
                                     Active_TireTypeProfileDatabase activeTireType,
                                     Active_TireTypeProfile_List_Database activeTireTypes, Tires_Database tires,
                                     CarSkills_Database carSkills, CarBuilds_Database carBuilds)
        : CarName(std::move(carName)), CarID(carID), paints_Database(std::move(paints)),
          skins_Database(std::move(skins)), plates_Database(std::move(plates)), rims_Database(std::move(rims)),
          active_TireTypeProfileDatabase(std::move(activeTireType)),
          active_TireTypeProfile_List_Database(std::move(activeTireTypes)), tires_Database(std::move(tires)),
          carSkills_Database(std::move(carSkills)), carBuilds_Database(std::move(carBuilds)) {}
    bool operator==(const Car_CustomizationsDatabaseMaster&) const = default;
    VELMORA_FIELDS(Car_CustomizationsDatabaseMaster, CarName, CarID, paints_Database, skins_Database,
                   plates_Database, rims_Database, active_TireTypeProfileDatabase,
                   active_TireTypeProfile_List_Database, tires_Database, carSkills_Database, carBuilds_Database)
  };

  struct Car_CustomizationsDatabaseMaster_Profile {
    SharedDatabaseProfiles_Master::Car_CustomizationsDatabaseMaster car_CustomizationsDatabaseMaster;
    Car_CustomizationsDatabaseMaster_Profile() = default;
    explicit Car_CustomizationsDatabaseMaster_Profile(
        SharedDatabaseProfiles_Master::Car_CustomizationsDatabaseMaster master)
        : car_CustomizationsDatabaseMaster(std::move(master)) {}
    bool operator==(const Car_CustomizationsDatabaseMaster_Profile&) const = default;
    VELMORA_FIELDS(Car_CustomizationsDatabaseMaster_Profile, car_CustomizationsDatabaseMaster)
  };

  struct PurchasedTires_Database {
    std::vector<int> PurchasedTyresTypes;
    std::vector<int> PurchasedTyresBrands;
    PurchasedTires_Database() = default;
    PurchasedTires_Database(std::vector<int> types, std::vector<int> brands)
        : PurchasedTyresTypes(std::move(types)), PurchasedTyresBrands(std::move(brands)) {}
    bool operator==(const PurchasedTires_Database&) const = default;
    VELMORA_FIELDS(PurchasedTires_Database, PurchasedTyresTypes, PurchasedTyresBrands)
  };

  struct Purchased_TirePacksProfilesDatabase {
    std::vector<std::string> TiresPacksProfilesTypes;
    std::vector<TirePackProfile> TiresPacksProfiles;
    Purchased_TirePacksProfilesDatabase() = default;
    Purchased_TirePacksProfilesDatabase(std::vector<std::string> packTypes, std::vector<TirePackProfile> packs)
        : TiresPacksProfilesTypes(std::move(packTypes)), TiresPacksProfiles(std::move(packs)) {}
    bool operator==(const Purchased_TirePacksProfilesDatabase&) const = default;
    VELMORA_FIELDS(Purchased_TirePacksProfilesDatabase, TiresPacksProfilesTypes, TiresPacksProfiles)
  };

  struct GasDatabase {
    float GasTank = 0;
    GasDatabase() = default;
    explicit GasDatabase(float gasTank) : GasTank(gasTank) {}
    bool operator==(const GasDatabase&) const = default;
    VELMORA_FIELDS(GasDatabase, GasTank)
  };

  struct ChallengeSeries_Racing_Profile {
    std::string Boss_RacingDataPath;
    std::string Boss_Name;
    std::vector<int> Boss_Races_Status;
    int isBoss_Defeated = 0;
    ChallengeSeries_Racing_Profile() = default;
    ChallengeSeries_Racing_Profile(std::string racingDataPath, std::string bossName, std::vector<int> racesStatus,
                                   int defeated)
        : Boss_RacingDataPath(std::move(racingDataPath)), Boss_Name(std::move(bossName)),
          Boss_Races_Status(std::move(racesStatus)), isBoss_Defeated(defeated) {}
    bool operator==(const ChallengeSeries_Racing_Profile&) const = default;
    VELMORA_FIELDS(ChallengeSeries_Racing_Profile, Boss_RacingDataPath, Boss_Name, Boss_Races_Status,
                   isBoss_Defeated)
  };

  struct ChallengeSeries_Racing_Data {
    std::string challengeSeriesName;
    std::vector<ChallengeSeries_Racing_Profile> challengeSeries_Racing_Profiles;
    ChallengeSeries_Racing_Data() = default;
    ChallengeSeries_Racing_Data(std::string seriesName, std::vector<ChallengeSeries_Racing_Profile> profiles)
        : challengeSeriesName(std::move(seriesName)), challengeSeries_Racing_Profiles(std::move(profiles)) {}
    bool operator==(const ChallengeSeries_Racing_Data&) const = default;
    VELMORA_FIELDS(ChallengeSeries_Racing_Data, challengeSeriesName, challengeSeries_Racing_Profiles)
  };

  struct SpeedtrapCamera_Database {
    std::string SpeedtrapID;
    int RecordedSpeed = 0;
    SpeedtrapCamera_Database() = default;
    SpeedtrapCamera_Database(std::string speedtrapID, int recordedSpeed)
        : SpeedtrapID(std::move(speedtrapID)), RecordedSpeed(recordedSpeed) {}
    bool operator==(const SpeedtrapCamera_Database&) const = default;
    VELMORA_FIELDS(SpeedtrapCamera_Database, SpeedtrapID, RecordedSpeed)
  };

  struct PlayerProfiles_ProfilePicture_Database {
    std::string ActiveAccountPictureURL;
    std::vector<uint8_t> AccountPictureBytes;
    PlayerProfiles_ProfilePicture_Database() = default;
    PlayerProfiles_ProfilePicture_Database(std::string pictureURL, std::vector<uint8_t> pictureBytes)
        : ActiveAccountPictureURL(std::move(pictureURL)), AccountPictureBytes(std::move(pictureBytes)) {}
    bool operator==(const PlayerProfiles_ProfilePicture_Database&) const = default;
    VELMORA_FIELDS(PlayerProfiles_ProfilePicture_Database, ActiveAccountPictureURL, AccountPictureBytes)
  };

  struct QualitySettings_Database {
    int PresetLvl_Indx = 0;
    int QualityLvl_Indx = 0;
    int Resolution_Indx = 0;
    int ShadowQualityLvl_Indx = 0;
    int RenderDistance_Indx = 0;
    int FoliageQuality_Indx = 0;
    int SmokeQuality_Indx = 0;
    int FpsLimit_Indx = 0;
    int FPS_Indx = 0;
    int MotionBlur_Indx = 0;
    int AntiAliasing_Indx = 0;
    QualitySettings_Database() = default;
    QualitySettings_Database(int preset, int quality, int resolution, int shadowQuality, int renderDistance,
                             int foliageQuality, int smokeQuality, int fpsLimit, int fps, int motionBlur,
                             int antiAliasing)
        : PresetLvl_Indx(preset), QualityLvl_Indx(quality), Resolution_Indx(resolution),
          ShadowQualityLvl_Indx(shadowQuality), RenderDistance_Indx(renderDistance),
          FoliageQuality_Indx(foliageQuality), SmokeQuality_Indx(smokeQuality), FpsLimit_Indx(fpsLimit),
          FPS_Indx(fps), MotionBlur_Indx(motionBlur), AntiAliasing_Indx(antiAliasing) {}
    bool operator==(const QualitySettings_Database&) const = default;
    VELMORA_FIELDS(QualitySettings_Database, PresetLvl_Indx, QualityLvl_Indx, Resolution_Indx,
                   ShadowQualityLvl_Indx, RenderDistance_Indx, FoliageQuality_Indx, SmokeQuality_Indx,
                   FpsLimit_Indx, FPS_Indx, MotionBlur_Indx, AntiAliasing_Indx)
  };

  struct GameplaySettings_Database {
    int MilageUnitsIndx = 0;
    int ABSIndx = 0;
    int TCSIndx = 0;
    int FollowingCameraSensitivityIndx = 0;
    GameplaySettings_Database() = default;
    GameplaySettings_Database(int milageUnits, int abs, int tcs, int followingCameraSensitivity)
        : MilageUnitsIndx(milageUnits), ABSIndx(abs), TCSIndx(tcs),
          FollowingCameraSensitivityIndx(followingCameraSensitivity) {}
    bool operator==(const GameplaySettings_Database&) const = default;
    VELMORA_FIELDS(GameplaySettings_Database, MilageUnitsIndx, ABSIndx, TCSIndx, FollowingCameraSensitivityIndx)
  };

  struct ControlsSettings_Database {
    int Controls_Ui_Interface_Indx = 0;
    float TiltSensetivity = 0;
    int HorizonTilt = 0;
    int GearboxType = 0;
    int Clutch = 0;
    ControlsSettings_Database() = default;
    ControlsSettings_Database(int uiInterface, float tiltSensetivity, int horizonTilt, int gearboxType, int clutch)
        : Controls_Ui_Interface_Indx(uiInterface), TiltSensetivity(tiltSensetivity), HorizonTilt(horizonTilt),
          GearboxType(gearboxType), Clutch(clutch) {}
    bool operator==(const ControlsSettings_Database&) const = default;
    VELMORA_FIELDS(ControlsSettings_Database, Controls_Ui_Interface_Indx, TiltSensetivity, HorizonTilt, GearboxType,
                   Clutch)
  };

  struct AudioSettings_Database {
    float MasterVolume = 0;
    float VFXVolume = 0;
    float CarVolume = 0;
    float EngineVolume = 0;
    float GearboxVolume = 0;
    float TurbochargerVolume = 0;
    float BackfireVolume = 0;
    float WheelsVolume = 0;
    float CollisionsVolume = 0;
    float MusicVolume = 0;
    AudioSettings_Database() = default;
    AudioSettings_Database(float master, float vfx, float car, float engine, float gearbox, float turbocharger,
                           float backfire, float wheels, float collisions, float music)
        : MasterVolume(master), VFXVolume(vfx), CarVolume(car), EngineVolume(engine), GearboxVolume(gearbox),
          TurbochargerVolume(turbocharger), BackfireVolume(backfire), WheelsVolume(wheels),
          CollisionsVolume(collisions), MusicVolume(music) {}
    bool operator==(const AudioSettings_Database&) const = default;
    VELMORA_FIELDS(AudioSettings_Database, MasterVolume, VFXVolume, CarVolume, EngineVolume, GearboxVolume,
                   TurbochargerVolume, BackfireVolume, WheelsVolume, CollisionsVolume, MusicVolume)
  };

  struct LanguagesSettings_Database {
    int Active_LanguageIndx = 0;
    LanguagesSettings_Database() = default;
    explicit LanguagesSettings_Database(int activeLanguageIndx) : Active_LanguageIndx(activeLanguageIndx) {}
    bool operator==(const LanguagesSettings_Database&) const = default;
    VELMORA_FIELDS(LanguagesSettings_Database, Active_LanguageIndx)
  };

  struct Settings_Database {
    QualitySettings_Database qualitySettings_Database;
    GameplaySettings_Database gameplaySettings_Database;
    ControlsSettings_Database controlsSettings_Database;
    AudioSettings_Database audioSettings_Database;
    LanguagesSettings_Database languagesSettings_Database;
    Settings_Database() = default;
    Settings_Database(QualitySettings_Database quality, GameplaySettings_Database gameplay,
                      ControlsSettings_Database controls, AudioSettings_Database audio,
                      LanguagesSettings_Database languages)
        : qualitySettings_Database(quality), gameplaySettings_Database(gameplay), controlsSettings_Database(controls),
          audioSettings_Database(audio), languagesSettings_Database(languages) {}
    bool operator==(const Settings_Database&) const = default;
    VELMORA_FIELDS(Settings_Database, qualitySettings_Database, gameplaySettings_Database, controlsSettings_Database,
                   audioSettings_Database, languagesSettings_Database)
  };

  enum class StaticSkills {
    Drifting = 0,
    Airborne = 1,
    CloseCalls = 2,
    Wreckage = 3,
    TopSpeed = 4,
    HighSpeed = 5,
    Credits = 6,
    XPPoints = 7,
    LocationPoints = 8,
    RaceCredits = 9,
    RaceXPPoints = 10,
    InstantCredits = 11,
    InstantXPPoints = 12,
    NewPointsMultiplier = 13,
  };

  enum class StaticSkillsNames {
    Drift = 0,
    Airborne = 1,
    CloseCalls = 2,
    Wreckage = 3,
    TopSpeed = 4,
    HighSpeed = 5,
    Credits = 6,
    XP = 7,
    LocationPoints = 8,
    NewPointsMultiplier = 9,
  };

  enum class StaticSkillsTypeBefore { None = 0, Mastery = 1, Rewards = 2, Extra = 3, Multiplier = 4 };
  enum class StaticSkillsTypeAfter { None = 0, Mastery = 1, Rewards = 2, Extra = 3, Multiplier = 4 };

  struct SkillsProfile {
    StaticSkills SkillName = StaticSkills::Drifting;
    SharedDatabaseProfiles_Master::StaticSkillsTypeBefore StaticSkillsTypeBefore =
        SharedDatabaseProfiles_Master::StaticSkillsTypeBefore::None;
    SharedDatabaseProfiles_Master::StaticSkillsNames StaticSkillsNames =
        SharedDatabaseProfiles_Master::StaticSkillsNames::Drift;
    SharedDatabaseProfiles_Master::StaticSkillsTypeAfter StaticSkillsTypeAfter =
        SharedDatabaseProfiles_Master::StaticSkillsTypeAfter::None;
    float SkillPoints = 0;
    int SkillPrice = 0;
    bool operator==(const SkillsProfile&) const = default;
    VELMORA_FIELDS(SkillsProfile, SkillName, StaticSkillsTypeBefore, StaticSkillsNames, StaticSkillsTypeAfter,
                   SkillPoints, SkillPrice)
  };

  struct TireTypeProfileData {
    std::string TireType;
    float TireUsage = 0;
    float TireUsageReduceFactor = 0;
    int TirePrice = 0;
    float FrontTireGripPercentage = 0;
    float RearTireGripPercentage = 0;
    float TireGripPercentage = 0;
    float TireDriftPercentage = 0;
    TireTypeProfileData() = default;
    TireTypeProfileData(std::string tireType, float usage, float usageReduceFactor, int price, float frontGrip,
                        float rearGrip, float grip, float drift)
        : TireType(std::move(tireType)), TireUsage(usage), TireUsageReduceFactor(usageReduceFactor),
          TirePrice(price), FrontTireGripPercentage(frontGrip), RearTireGripPercentage(rearGrip),
          TireGripPercentage(grip), TireDriftPercentage(drift) {}
    bool operator==(const TireTypeProfileData&) const = default;
    VELMORA_FIELDS(TireTypeProfileData, TireType, TireUsage, TireUsageReduceFactor, TirePrice,
                   FrontTireGripPercentage, RearTireGripPercentage, TireGripPercentage, TireDriftPercentage)
  };

  struct TiresPacksProfilesData {
    std::string TireTypeName;
    SharedDatabaseProfiles_Master::TireTypeProfileData TireTypeProfileData;
    TiresPacksProfilesData() = default;
    TiresPacksProfilesData(std::string tireTypeName, SharedDatabaseProfiles_Master::TireTypeProfileData data)
        : TireTypeName(std::move(tireTypeName)), TireTypeProfileData(std::move(data)) {}
    bool operator==(const TiresPacksProfilesData&) const = default;
    VELMORA_FIELDS(TiresPacksProfilesData, TireTypeName, TireTypeProfileData)
  };

  struct GasProfile {
    std::string GasPacks;
    bool isGoldPrice = false;
    bool isVideoAdPrice = false;
    int GasMoneyPrice = 0;
    int GasGoldPrice = 0;
    int GasAmount = 0;
    GasProfile() = default;
    GasProfile(std::string gasPacks, bool goldPrice, bool videoAdPrice, int moneyPrice, int goldPriceValue,
               int amount)
        : GasPacks(std::move(gasPacks)), isGoldPrice(goldPrice), isVideoAdPrice(videoAdPrice),
          GasMoneyPrice(moneyPrice), GasGoldPrice(goldPriceValue), GasAmount(amount) {}
    bool operator==(const GasProfile&) const = default;
    VELMORA_FIELDS(GasProfile, GasPacks, isGoldPrice, isVideoAdPrice, GasMoneyPrice, GasGoldPrice, GasAmount)
  };

  struct NitrousProfile {
    std::string NitrousPacks;
    bool isGoldPrice = false;
    bool isVideoAdPrice = false;
    int NitrousMoneyPrice = 0;
    int NitrousGoldPrice = 0;
    NitrousProfile() = default;
    NitrousProfile(std::string nitrousPacks, bool goldPrice, bool videoAdPrice, int moneyPrice, int goldPriceValue)
        : NitrousPacks(std::move(nitrousPacks)), isGoldPrice(goldPrice), isVideoAdPrice(videoAdPrice),
          NitrousMoneyPrice(moneyPrice), NitrousGoldPrice(goldPriceValue) {}
    bool operator==(const NitrousProfile&) const = default;
    VELMORA_FIELDS(NitrousProfile, NitrousPacks, isGoldPrice, isVideoAdPrice, NitrousMoneyPrice, NitrousGoldPrice)
  };

  // Built once per process, before the first use of the holder; the index of a tyre row is the
  // tyre-type index used everywhere.
  static const std::vector<TiresPacksProfilesData>& tiresPacksProfilesData();
  static const std::array<GasProfile, 3>& gasProfiles();
  static const std::array<NitrousProfile, 2>& nitrousProfiles();

  static constexpr float MinimumGasTankUsage = 5;
  static constexpr float MinimumTiresUsage = 15;
  static constexpr float ExpiredTiresUsage = 8;

  static inline Ref<SharedDatabaseProfiles_Master> instance_SDPM;

  // The same objects as the static tables.
  const std::vector<TiresPacksProfilesData>* _tiresPacksProfilesData = nullptr;
  const std::array<GasProfile, 3>* _gasProfiles = nullptr;
  const std::array<NitrousProfile, 2>* _nitrousProfiles = nullptr;

  int MaxHP = 0;
  int MinHP = 0;
  int MaxTorque = 0;
  int MinTorque = 0;
  int MaxGears = 0;
  int MinGears = 0;
  int MaxRPM = 0;
  int MinRPM = 0;
  int MaxTopSpeed = 0;
  int MinTopSpeed = 0;
  float WorstAcceleration = 0;
  float BestAcceleration = 0;
  int MaxWeight = 0;
  int MinWeight = 0;
  int MaxHandling = 0;

  void Awake() override;
};

}  // namespace velmora
