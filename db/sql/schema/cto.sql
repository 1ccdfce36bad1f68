-- The standard texts of the admission and dismissal document models, one row per establishment
-- (ctremp; the row of establishment 0 holds the standard set, seeded with the database): the rich text
-- (RTF) of each model, from which a missing model file is written and the editor restores a model.
-- ctrctp is the contract text of the work-card labels.
CREATE TABLE cto (
  ctremp  INTEGER NOT NULL,
  ctrexp  BLOB SUB_TYPE TEXT,
  ctrtmp  BLOB SUB_TYPE TEXT,
  decdep  BLOB SUB_TYPE TEXT,
  tersfa  BLOB SUB_TYPE TEXT,
  recctp  BLOB SUB_TYPE TEXT,
  aviind  BLOB SUB_TYPE TEXT,
  avitra  BLOB SUB_TYPE TEXT,
  proctr  BLOB SUB_TYPE TEXT,
  convtr  BLOB SUB_TYPE TEXT,
  nbevtr  BLOB SUB_TYPE TEXT,
  acocho  BLOB SUB_TYPE TEXT,
  ctrctp  BLOB SUB_TYPE TEXT,
  peddem  BLOB SUB_TYPE TEXT,
  CONSTRAINT pk_cto PRIMARY KEY (ctremp)
);
