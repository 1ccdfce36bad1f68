-- The legal tables in force in a month as the calculations read them (calc_tabelasdomes): one row per
-- month read in the transaction, emptied when it ends and whenever the transaction changes ins, irf,
-- ime or irr. A value with no table row is NULL.
CREATE GLOBAL TEMPORARY TABLE calctabelas (
  mac            DATE NOT NULL,
  instab         DATE,
  teto           NUMERIC(18,4),
  aliquotamaxima NUMERIC(18,4),
  irftab         DATE,
  isento         NUMERIC(18,4),
  imetab         DATE,
  indsal         NUMERIC(18,4),
  indmir         NUMERIC(18,4),
  indirf         NUMERIC(18,4),
  indvad         NUMERIC(18,4),
  indlva         DATE,
  indsf1         NUMERIC(18,4),
  indsf2         NUMERIC(18,4),
  indqt1         NUMERIC(18,4),
  indqt2         NUMERIC(18,4),
  irrtab         DATE,
  irrisn         NUMERIC(18,4),
  irrlim         NUMERIC(18,4),
  irrcon         NUMERIC(18,4),
  irrfat         NUMERIC(18,6),
  CONSTRAINT pk_calctabelas PRIMARY KEY (mac)
) ON COMMIT DELETE ROWS;
