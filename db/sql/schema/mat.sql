-- Materials, uniforms and protective equipment of an establishment: groups (matcad 0) and items.
CREATE TABLE mat (
  matemp  INTEGER NOT NULL,
  matcod  INTEGER NOT NULL,
  matcad  INTEGER NOT NULL,
  matmac  DATE,
  matnom  VARCHAR(40),
  matnca  VARCHAR(25),
  matesp  VARCHAR(20),
  matnum  INTEGER DEFAULT 0 NOT NULL,
  matmod  VARCHAR(20),
  matref  VARCHAR(20),
  matqtd  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  matuni  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  matcam  VARCHAR(20),
  CONSTRAINT PK_MAT PRIMARY KEY (MATEMP, MATCOD, MATCAD)
);
