CREATE TABLE img (
  imgcod  INTEGER NOT NULL,
  imagem  BLOB SUB_TYPE 0,
  cracha  BLOB SUB_TYPE 0,
  CONSTRAINT pk_img PRIMARY KEY (imgcod)
);
